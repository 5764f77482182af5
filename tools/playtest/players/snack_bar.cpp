#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/snack-bar/beach_controller.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using namespace BeachFeeding;

namespace {

/// The product on the bar that the customer still lacks first; empty when it lacks none.
Ref<Object> Wanted(const Customer& customer) {
  for (const auto& item : customer.GetOrder().OrderProducts()) {
    if (item.isCompleted) continue;
    for (const auto& product : Stage::FindAll<Product>()) {
      if (product->Compare(item.product)) return product->GetObject();
    }
  }
  return nullptr;
}

}  // namespace

Routine PlaySnackBar(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await child.Think();
    std::vector<Ref<Customer>> ordering;
    for (const auto& customer : Stage::FindAll<Customer>()) {
      if (customer->CanTakeOrder()) ordering.push_back(customer);
    }
    const auto products = Stage::FindAll<Product>();
    if (ordering.empty() || products.empty()) continue;

    const Ref<Customer> customer = child.Whim().Pick(ordering);
    const Ref<Object> product = child.Blunders() ? child.Whim().Pick(products)->GetObject() : Wanted(*customer);
    if (!product || !product->Get<Product>()->IsClickable()) continue;
    // A small hand lets go somewhere on the customer or its bubble, not always squarely.
    const Vec2 aim =
        customer->GetObject().Position() + Vec2(child.Whim().Range(-1.2f, 1.2f), child.Whim().Range(0.5f, 4.5f));
    co_await child.Drag(TouchPoint(*product), OnScreen(aim), child.Whim().Range(0.4f, 1.4f));
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
