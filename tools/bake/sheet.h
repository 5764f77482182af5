#pragma once

#include <pugixml.hpp>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A fault in the art, at a line of its file.
struct Fault : std::runtime_error {
  Fault(int line, const std::string& problem) : std::runtime_error(problem), line(line) {}
  int line;
};

/// A rectangle in SVG units.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// One picture of a sheet, with what its attributes ask for.
struct Drawing {
  std::string id;
  int line = 0;
  pugi::xml_node group;
  double scale = 1;
  std::optional<Box> box;
  std::optional<std::array<double, 4>> slices;
  bool opaque = false;
  bool tile = false;
  /// For a picture of another sheet that is baked onto this one's pages too, its full name there.
  std::string twinOf;
};

/// An SVG file of pictures, as docs/content/art.md describes it.
class Sheet {
 public:
  /// Throws a `Fault` when the text is malformed.
  explicit Sheet(std::string text);

  const std::vector<Drawing>& Drawings() const { return _drawings; }
  /// The pictures of other sheets, by their full names, that are baked onto this one's pages too, because they are
  /// drawn among its own.
  const std::vector<std::string>& Borrowed() const { return _borrowed; }
  /// The line that names them.
  int BorrowedLine() const { return LineOf(_document.document_element()); }
  /// An SVG document that shows only this box of the drawing, about its own origin.
  std::string Isolate(const Drawing& drawing, const Box& box) const;

 private:
  Drawing ReadDrawing(pugi::xml_node group) const;
  std::vector<double> Numbers(pugi::xml_node node, const char* attribute, size_t count) const;
  bool Flag(pugi::xml_node node, const char* attribute) const;
  int LineAt(ptrdiff_t offset) const;
  int LineOf(pugi::xml_node node) const { return LineAt(node.offset_debug()); }

  std::string _text;
  pugi::xml_document _document;
  std::vector<Drawing> _drawings;
  std::vector<std::string> _borrowed;
};

}  // namespace bake
