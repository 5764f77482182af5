#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { Reshape(_size, size); }

 private:
  std::vector<Convex> Shape() const override;

  Vec2 _size{1};
};

/// It stays round under an uneven scale, and takes the larger one.
class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  std::vector<Convex> Shape() const override;

  float _radius = 0.5f;
};

/// A box that is rounded at the two ends of its longer side.
class CapsuleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { Reshape(_size, size); }

 private:
  std::vector<Convex> Shape() const override;

  Vec2 _size{0.5f, 1};
};

/// A filled outline. It may be concave and run either way, but must not cross itself.
class PolygonCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { Reshape(_points, std::move(points)); }

 private:
  void Validate() const override;
  std::vector<Convex> Shape() const override;

  std::vector<Vec2> _points;
};

/// An open line, solid from both sides.
class EdgeCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { Reshape(_points, std::move(points)); }

 private:
  void Validate() const override;
  std::vector<Convex> Shape() const override;

  std::vector<Vec2> _points;
};

}  // namespace engine
