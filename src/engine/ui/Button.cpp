/*
 * Carries out a button's click bindings. Each binding is resolved by name at click time to an
 * object, a component and an operation, then its text is converted to the operation's kind and the
 * registry makes the call. A binding that fails is logged and the ones after it still run.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

namespace {

// The text as the kind of argument the operation takes.
bool ReadArgument(const std::string& text, std::size_t kind, OperationArg& arg) {
    // stoi and stof throw on text without a number and on values out of range; the catch turns
    // both into a refusal.
    try {
        switch (kind) {
            case 0: arg = std::monostate{}; return text.empty();
            case 1:
                if (text != "true" && text != "false") return false;
                arg = text == "true";
                return true;
            case 2: arg = std::stoi(text); return true;
            case 3: arg = std::stof(text); return true;
            default: arg = text; return true;
        }
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void Button::RunClickBindings() {
    const auto bindings = onClickBindings;  // a click may destroy this button
    for (const ClickBinding& b : bindings) {
        const std::string where = "click of " + gameObject().name() + ": ";
        GameObject* target = GameObject::Find(b.target);
        const ComponentRegistry& registry = ComponentRegistry::Instance();
        const ComponentType* type = registry.Find(b.component);
        Component* component = nullptr;
        // The loop has no break, so among several components of this type the last one is used.
        if (target && type)
            for (const auto& c : target->components())
                if (c && registry.TypeOf(*c) == type) component = c.get();
        if (!component) {
            Debug::LogError(where + "no " + b.component + " on " + b.target);
            continue;
        }
        const ComponentOperation* op = type->FindOperation(b.operation);
        OperationArg arg;
        // The operation must be found first, because its argIndex decides how the text is read.
        if (!op || !ReadArgument(b.argument, op->argIndex, arg)) {
            Debug::LogError(where + b.component + " has no operation " + b.operation + " taking " +
                       (b.argument.empty() ? "nothing" : b.argument));
            continue;
        }
        registry.Invoke(*component, b.operation, arg);
    }
}

}  // namespace engine::ui
