/*
 * Creates named story properties in a caller's list and clears their run-time values.
 */
#include "narrative/ActorProperty.h"

#include <utility>

ActorProperty::ActorProperty(std::string selectedName) : name(std::move(selectedName)) {}

std::shared_ptr<ActorProperty> ActorProperty::Create(std::string selectedName, ActorPropertyList& selectedList) {
  auto property = std::make_shared<ActorProperty>(std::move(selectedName));
  selectedList.push_back(property);
  return property;
}

// Builds on the shorter form, so the property is already in the list when its totals are filled
// in.
std::shared_ptr<ActorProperty> ActorProperty::Create(std::string selectedName, float selectedTotal,
                                                     ActorPropertyList& selectedList) {
  auto property = Create(std::move(selectedName), selectedList);
  property->total = selectedTotal;
  property->defaultTotal = selectedTotal;
  return property;
}

void ActorProperty::ResetValues() {
  state = false;
  isSetToExpire = false;
  isExpired = false;
  // Goes to zero, not to defaultTotal, which keeps the authored amount.
  total = 0.0f;
}
