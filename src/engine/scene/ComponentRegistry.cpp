/*
 * Looks up component types by name or by C++ type, and reads, writes and calls their members
 * through the functions stored with each entry. Add must run for a type before anything else can
 * find it; the field and operation calls then start from TypeOf, so an unregistered component
 * yields an empty list or a logged error and false. The entries are owned by one list, while the
 * two maps hold plain pointers into it and have to be updated together with it.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectBuild.h"

namespace engine {

// Null when there is no such field. Do not keep the pointer across AddField, which may move the
// stored fields.
const ComponentField* ComponentType::FindField(std::string_view name) const {
  for (const ComponentField& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

const ComponentOperation* ComponentType::FindOperation(std::string_view name) const {
  for (const ComponentOperation& op : operations_)
    if (op.name == name) return &op;
  return nullptr;
}

void ComponentType::AddField(ComponentField field) {
  for (ComponentField& f : fields_)
    if (f.name == field.name) {
      // Replaced in place, so the field keeps its position in the listing and names stay unique.
      f = std::move(field);
      return;
    }
  fields_.push_back(std::move(field));
}

void ComponentType::AddOperation(ComponentOperation op) {
  for (ComponentOperation& o : operations_)
    if (o.name == op.name) {
      o = std::move(op);
      return;
    }
  operations_.push_back(std::move(op));
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<Component*(GameObject&)> add) {
  auto entry = std::make_unique<ComponentType>(name, type, std::move(add));
  // Taken before entry is moved away; the object itself stays where it is, so the reference holds
  // for the maps and the caller. Replacing a name destroys the old entry, and pointers to it end
  // there.
  ComponentType& ref = *entry;
  if (auto it = byName_.find(name); it != byName_.end()) {
    // A second registration replaces the first (fields start over).
    byType_.erase(it->second->type());
    for (auto& t : types_)
      if (t.get() == it->second) t = std::move(entry);
  } else {
    types_.push_back(std::move(entry));
  }
  byName_[name] = &ref;
  byType_[type] = &ref;
  return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::FindByType(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
  // For a polymorphic object typeid gives the actual class, and the match is exact: a class
  // derived from a registered one is not found unless registered itself.
  return FindByType(std::type_index(typeid(component)));
}

std::vector<std::pair<std::string, std::string>> ComponentRegistry::FieldTexts(const Component& component) const {
  std::vector<std::pair<std::string, std::string>> out;
  const ComponentType* type = TypeOf(component);
  if (type == nullptr) return out;
  for (const ComponentField& f : type->fields()) {
    Json::Document doc;
    f.get(component, doc.value());
    // Written as JSON, the form in which SetField reads values.
    out.emplace_back(f.name, Json::Dump(doc.value()));
  }
  return out;
}

bool ComponentRegistry::SetField(Component& component, std::string_view field, std::string_view jsonText) const {
  const ComponentType* type = TypeOf(component);
  const ComponentField* f = type ? type->FindField(field) : nullptr;
  const std::string subject = "ComponentRegistry.SetField (" + (type ? type->name() + "." : std::string()) +
                              std::string(field) + ")";
  if (f == nullptr) {
    Debug::LogError(subject + " ERROR: " +
                    (type ? type->name() + " has no such field" : std::string("the component's type is not registered")));
    return false;
  }
  Json::Document value;
  std::string error;
  if (!ParseJson(jsonText, value.value(), error)) {
    Debug::LogError(subject + " ERROR: the value is not JSON: " + error);
    return false;
  }
  ObjectBuild build(subject, component.gameObject().scene());
  if (!f->set(component, value.value(), build)) {
    Debug::LogError(subject + " ERROR: expected " + f->expected + ", found " + Json::FoundText(value.value(), f->expected));
    return false;
  }
  // Runs after the setter, so false from this step does not mean that the component was left
  // unchanged.
  return build.ResolveReferences();
}

bool ComponentRegistry::Invoke(Component& component, std::string_view operation, const OperationArg& arg) const {
  const ComponentType* type = TypeOf(component);
  const ComponentOperation* op = type ? type->FindOperation(operation) : nullptr;
  if (op == nullptr) {
    Debug::LogError("ComponentRegistry.Invoke (" + std::string(operation) + ") ERROR: " +
                    (type ? type->name() + " has no such operation" : std::string("the component's type is not registered")));
    return false;
  }
  // argIndex counts the alternatives of OperationArg, so a match means the argument has just the
  // kind the operation takes.
  if (op->argIndex == arg.index()) {
    op->call(component, arg);
    return true;
  }
  // An integer is a fine float.
  if (op->argIndex == 3 && std::holds_alternative<int>(arg)) {
    // The widening goes one way: 2 is passed as 2.0 to an operation that takes a number, while a
    // number given for an integer is refused below.
    op->call(component, OperationArg(static_cast<float>(std::get<int>(arg))));
    return true;
  }
  // Indexed by the same numbers, so the order must follow the alternatives of OperationArg.
  static const char* const kKinds[] = {"no argument", "a boolean", "an integer", "a number", "a text"};
  Debug::LogError("ComponentRegistry.Invoke (" + type->name() + "." + op->name + ") ERROR: takes " +
                  kKinds[op->argIndex] + ", given " + kKinds[arg.index()]);
  return false;
}

}  // namespace engine
