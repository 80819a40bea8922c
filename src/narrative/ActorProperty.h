#pragma once
// A named story property of one actor, read by triggers and splits.
#include <memory>
#include <string>
#include <vector>

struct ActorProperty;
using ActorPropertyList = std::vector<std::shared_ptr<ActorProperty>>;

struct ActorProperty {
  std::string name;
  bool state = false;
  // Remaining seconds while expiring, or a counter kept by a story script.
  float total = 0.0f;
  float defaultTotal = 0.0f;
  bool isSetToExpire = false;
  bool isExpired = false;

  ActorProperty() = default;
  explicit ActorProperty(std::string selectedName);

  static std::shared_ptr<ActorProperty> Create(std::string selectedName, ActorPropertyList& selectedList);
  // total and defaultTotal start at selectedTotal.
  static std::shared_ptr<ActorProperty> Create(std::string selectedName, float selectedTotal,
                                               ActorPropertyList& selectedList);

  // Everything but the name and defaultTotal.
  void ResetValues();
};
