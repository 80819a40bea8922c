#pragma once
// Component types by name, registered in code: how a scene or template file's
// component entry { "type": "Door", "fields": { … } } becomes a live component,
// how debug views list a component's fields, and the operations content may
// call by name. Only what is registered here is reachable from content.
//
//   engine::ComponentRegistry::Instance().Register<Door>("Door")
//       .Field("speed", &Door::speed)          // any type the JSON helper reads
//       .Field("frame", &Door::frame)          // Ref<T>, T* or lists of them: a path "Parent/Child"
//       .Operation("Open", &Door::Open);       // void(), or one bool/int/float/string argument
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/CountedField.h"
#include "engine/core/Json.h"
#include "engine/core/JsonMath.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {

class ObjectBuild;

// The argument of a bound operation.
using OperationArg = std::variant<std::monostate, bool, int, float, std::string>;

struct ComponentField {
  std::string name;
  std::string expected;  // the kind of value it takes, for messages ("an integer", "a path")
  // False when the value has the wrong kind (the field keeps its value).
  std::function<bool(Component&, const Json::Value&, ObjectBuild&)> set;
  std::function<void(const Component&, Json::Value&)> get;
};

struct ComponentOperation {
  std::string name;
  std::size_t argIndex = 0;  // index of the OperationArg alternative it takes
  std::function<void(Component&, const OperationArg&)> call;
};

class ComponentType {
 public:
  ComponentType(std::string name, std::type_index type, std::function<Component*(GameObject&)> add)
      : name_(std::move(name)), type_(type), add_(std::move(add)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  const std::vector<ComponentField>& fields() const { return fields_; }
  const std::vector<ComponentOperation>& operations() const { return operations_; }
  const ComponentField* FindField(std::string_view name) const;
  const ComponentOperation* FindOperation(std::string_view name) const;
  // Adds a new component of this type to the object.
  Component* AddTo(GameObject& object) const { return add_(object); }

  void AddField(ComponentField field);
  void AddOperation(ComponentOperation op);

 private:
  std::string name_;
  std::type_index type_;
  std::function<Component*(GameObject&)> add_;
  std::vector<ComponentField> fields_;
  std::vector<ComponentOperation> operations_;
};

namespace detail {

template <class T> struct RefTarget {
  static constexpr bool value = false;
};
template <class U> struct RefTarget<Ref<U>> {
  static constexpr bool value = std::is_same_v<U, GameObject> || std::is_base_of_v<Component, U>;
  using type = U;
};
template <class U> struct RefTarget<U*> {
  static constexpr bool value = std::is_same_v<U, GameObject> || std::is_base_of_v<Component, U>;
  using type = U;
};

template <class U> U* TargetOn(GameObject* object) {
  if (object == nullptr) return nullptr;
  if constexpr (std::is_same_v<U, GameObject>) return object;
  else if constexpr (std::is_same_v<U, Transform>) return &object->transform();
  else return object->GetComponent<U>();
}

template <class U> GameObject* ObjectOf(U* target) {
  if (target == nullptr) return nullptr;
  if constexpr (std::is_same_v<U, GameObject>) return target;
  else return &target->gameObject();
}

// A reference field's target as a path, or null.
void WritePath(Json::Value& j, GameObject* target);
// Queues the lookup of `path` for after the build; `assign` gets the object
// (or null, with an error logged, when nothing is at the path).
bool DeferPath(ObjectBuild& build, const Json::Value& j, std::type_index targetType,
               std::function<bool(GameObject*)> assign);

template <class F> constexpr bool IsReferenceField() {
  if constexpr (RefTarget<F>::value) return true;
  else if constexpr (Json::IsVector<F>::value) return RefTarget<typename F::value_type>::value;
  else return false;
}

}  // namespace detail

template <class T> class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  template <class F> ComponentTypeBuilder& Field(std::string name, F T::*member);
  // A field inside a nested record of the component, named by its path in the
  // file ("block.field"): the accessor gives the member.
  template <class Access>
  ComponentTypeBuilder& NestedField(std::string name, Access access);
  ComponentTypeBuilder& Operation(std::string name, void (T::*fn)());
  template <class A> ComponentTypeBuilder& Operation(std::string name, void (T::*fn)(A));
  // A field read and written by the given functions (assets by path and the like).
  ComponentTypeBuilder& CustomField(std::string name, std::string expected,
                                    std::function<bool(T&, const Json::Value&)> set,
                                    std::function<void(const T&, Json::Value&)> get);

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  // The one registry of the program (types are code, not run state).
  static ComponentRegistry& Instance();

  // Registers T under the name (again: replaces the earlier entry).
  template <class T> ComponentTypeBuilder<T> Register(std::string name);

  const ComponentType* Find(std::string_view name) const;
  // The registered type of this component (its exact class), or null.
  const ComponentType* TypeOf(const Component& component) const;
  const ComponentType* FindByType(std::type_index type) const;

  // For debug views: every registered field of the component with its value as text.
  std::vector<std::pair<std::string, std::string>> FieldTexts(const Component& component) const;
  // Sets one registered field from JSON text (a path for references, found
  // at once); false, with an error logged, on an unknown field or a bad value.
  bool SetField(Component& component, std::string_view field, std::string_view jsonText) const;
  // Calls a bound operation; false (with an error logged) when the component's
  // type has no such operation or it takes another kind of argument.
  bool Invoke(Component& component, std::string_view operation, const OperationArg& arg = {}) const;

 private:
  ComponentType& Add(std::string name, std::type_index type, std::function<Component*(GameObject&)> add);

  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, ComponentType*> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

// ---- templates ----

template <class T> ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "Register needs a Component type");
  ComponentType& type = Add(std::move(name), std::type_index(typeid(T)),
                            [](GameObject& object) -> Component* { return object.AddComponent<T>(); });
  return ComponentTypeBuilder<T>(type);
}

template <class T>
template <class F>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Field(std::string name, F T::*member) {
  return NestedField(std::move(name), [member](T& component) -> F& { return component.*member; });
}

template <class T>
template <class Access>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::NestedField(std::string name, Access access) {
  using F = std::remove_reference_t<std::invoke_result_t<Access&, T&>>;
  ComponentField field;
  field.name = std::move(name);
  if constexpr (IsCountedField<F>::value) {
    // Read as its plain value, written back through the field so the write counts.
    using V = typename F::value_type;
    field.expected = Json::ExpectedKind<V>();
    field.set = [access](Component& c, const Json::Value& j, ObjectBuild&) {
      F& slot = access(static_cast<T&>(c));
      V value = slot;
      if (!Json::Read(j, value)) return false;
      slot = value;
      return true;
    };
    field.get = [access](const Component& c, Json::Value& j) {
      Json::Write(j, access(const_cast<T&>(static_cast<const T&>(c))).get());
    };
  } else if constexpr (detail::RefTarget<F>::value) {
    using U = typename detail::RefTarget<F>::type;
    field.expected = "a path";
    field.set = [access](Component& c, const Json::Value& j, ObjectBuild& build) {
      F& slot = access(static_cast<T&>(c));
      slot = nullptr;
      return detail::DeferPath(build, j, std::type_index(typeid(U)), [&slot](GameObject* object) {
        U* target = detail::TargetOn<U>(object);
        slot = target;
        return target != nullptr || object == nullptr;
      });
    };
    field.get = [access](const Component& c, Json::Value& j) {
      const F& slot = access(const_cast<T&>(static_cast<const T&>(c)));
      U* target = nullptr;
      if constexpr (std::is_pointer_v<F>) target = slot;
      else target = slot.get();
      detail::WritePath(j, detail::ObjectOf<U>(target));
    };
  } else if constexpr (detail::IsReferenceField<F>()) {
    using E = typename F::value_type;
    using U = typename detail::RefTarget<E>::type;
    field.expected = "a list of paths";
    field.set = [access](Component& c, const Json::Value& j, ObjectBuild& build) {
      if (!Json::IsArray(j)) return false;
      F& list = access(static_cast<T&>(c));
      list.assign(Json::ArraySize(j), E{});
      bool ok = true;
      for (std::size_t i = 0; i < list.size(); ++i) {
        ok = detail::DeferPath(build, Json::ArrayAt(j, i), std::type_index(typeid(U)), [&list, i](GameObject* object) {
               U* target = detail::TargetOn<U>(object);
               list[i] = target;
               return target != nullptr || object == nullptr;
             }) && ok;
      }
      return ok;
    };
    field.get = [access](const Component& c, Json::Value& j) {
      Json::MakeArray(j);
      for (const E& slot : access(const_cast<T&>(static_cast<const T&>(c)))) {
        U* target = nullptr;
        if constexpr (std::is_pointer_v<E>) target = slot;
        else target = slot.get();
        detail::WritePath(Json::Append(j), detail::ObjectOf<U>(target));
      }
    };
  } else {
    field.expected = Json::ExpectedKind<F>();
    field.set = [access](Component& c, const Json::Value& j, ObjectBuild&) {
      return Json::Read(j, access(static_cast<T&>(c)));
    };
    field.get = [access](const Component& c, Json::Value& j) {
      Json::Write(j, access(const_cast<T&>(static_cast<const T&>(c))));
    };
  }
  type_.AddField(std::move(field));
  return *this;
}

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::CustomField(std::string name, std::string expected,
                                                              std::function<bool(T&, const Json::Value&)> set,
                                                              std::function<void(const T&, Json::Value&)> get) {
  ComponentField field;
  field.name = std::move(name);
  field.expected = std::move(expected);
  field.set = [set = std::move(set)](Component& c, const Json::Value& j, ObjectBuild&) { return set(static_cast<T&>(c), j); };
  field.get = [get = std::move(get)](const Component& c, Json::Value& j) { get(static_cast<const T&>(c), j); };
  type_.AddField(std::move(field));
  return *this;
}

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Operation(std::string name, void (T::*fn)()) {
  type_.AddOperation({std::move(name), 0, [fn](Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); }});
  return *this;
}

template <class T>
template <class A>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Operation(std::string name, void (T::*fn)(A)) {
  using Arg = std::remove_cvref_t<A>;
  static_assert(std::is_same_v<Arg, bool> || std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                    std::is_same_v<Arg, std::string>,
                "bound operations take no argument or one bool, int, float or std::string");
  constexpr std::size_t index = std::is_same_v<Arg, bool>   ? 1
                                : std::is_same_v<Arg, int>  ? 2
                                : std::is_same_v<Arg, float> ? 3
                                                             : 4;
  type_.AddOperation({std::move(name), index, [fn](Component& c, const OperationArg& arg) {
                        (static_cast<T&>(c).*fn)(std::get<Arg>(arg));
                      }});
  return *this;
}

}  // namespace engine
