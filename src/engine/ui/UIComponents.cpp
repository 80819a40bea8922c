/*
 * Binds the interface components to the names and fields used in authored data, and supplies JSON
 * codecs for the small records those components contain. RegisterComponents enters each type in
 * the component registry and attaches member pointers under string keys; helper templates add the
 * fields that controls, graphics and layout groups inherit. The record readers work on a copy and
 * commit it only when every member has been read, and the writers use the same keys. Those keys
 * are the data format, so renaming a C++ member is harmless while renaming a key is not.
 */
#include "engine/ui/UIComponents.h"

#include "engine/core/Json.h"
#include "engine/core/JsonMath.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

// Codecs for the authored records, found by the JSON helper through ADL.
bool JsonRead(const Json::Value& j, ColorBlock& out);
// These pairs have to stay in the records' own namespace. Argument-dependent lookup does not look
// into an unnamed namespace nested in it, so moving them down to the helpers would hide them from
// the JSON helper.
void JsonWrite(Json::Value& j, const ColorBlock& v);
bool JsonRead(const Json::Value& j, RectOffset& out);
void JsonWrite(Json::Value& j, const RectOffset& v);
bool JsonRead(const Json::Value& j, Navigation& out);
void JsonWrite(Json::Value& j, const Navigation& v);
bool JsonRead(const Json::Value& j, Dropdown::OptionData& out);
void JsonWrite(Json::Value& j, const Dropdown::OptionData& v);

namespace {

// A missing key counts as success and leaves out as it was; the result is false only when the key
// is present and its value cannot be read. This is what lets authored records list just the
// members they change.
template <class T>
bool Member(const Json::Value& j, std::string_view key, T& out) {
    const Json::Value* m = Json::FindMember(j, key);
    return !m || Json::Read(*m, out);
}

// The writing counterpart of Member: the value goes straight into the slot that SetMember returns
// for the key.
template <class T>
void Put(Json::Value& j, std::string_view key, const T& v) {
    Json::Write(Json::SetMember(j, key), v);
}

// The private flag's member pointer comes from RegisterComponents, which may take it.
template <class T>
void SelectableFields(ComponentTypeBuilder<T> b, bool Selectable::*interactable) {
    // The casts turn pointers to Selectable's members into pointers to members of T, the type
    // being registered; for Selectable itself they change nothing. The builder is passed by value
    // and callers carry on with their own copy, so this relies on copies of a builder adding to
    // the same registration.
    b.Field("interactable", static_cast<bool T::*>(interactable))
        .Field("navigation", static_cast<Navigation T::*>(&Selectable::navigation))
        .Field("colors", static_cast<ColorBlock T::*>(&Selectable::colors))
        .Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&Selectable::targetGraphic));
}

template <class T>
ComponentTypeBuilder<T> GraphicFields(ComponentTypeBuilder<T> b) {
    // Same member pointer casts as for the controls, here from Graphic. Returning the builder lets
    // the caller chain the component's own fields after the shared ones.
    b.Field("color", static_cast<Color T::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
    return b;
}

template <class T>
ComponentTypeBuilder<T> GroupFields(ComponentTypeBuilder<T> b) {
    // Fields common to both layout groups, which add none of their own when registered.
    b.Field("padding", static_cast<RectOffset T::*>(&LayoutGroup::padding))
        .Field("spacing", static_cast<float T::*>(&LayoutGroup::spacing))
        .Field("childAlignment", static_cast<TextAnchor T::*>(&LayoutGroup::childAlignment))
        .Field("childControlWidth", static_cast<bool T::*>(&LayoutGroup::childControlWidth))
        .Field("childControlHeight", static_cast<bool T::*>(&LayoutGroup::childControlHeight))
        .Field("childForceExpandWidth", static_cast<bool T::*>(&LayoutGroup::childForceExpandWidth))
        .Field("childForceExpandHeight", static_cast<bool T::*>(&LayoutGroup::childForceExpandHeight));
    return b;
}

}  // namespace

bool JsonRead(const Json::Value& j, ColorBlock& out) {
    if (!Json::IsObject(j)) return false;
    // Starts from the current values, so {"fadeDuration": 0.2} read into a default block changes
    // the fade from 0.1 to 0.2 and keeps the colours and the multiplier of 1.
    ColorBlock c = out;
    // The chain stops at the first member that fails. Members read before it have changed only the
    // copy, so the caller never sees a half-read block.
    const bool ok = Member(j, "normalColor", c.normalColor) && Member(j, "highlightedColor", c.highlightedColor) &&
                    Member(j, "pressedColor", c.pressedColor) && Member(j, "selectedColor", c.selectedColor) &&
                    Member(j, "disabledColor", c.disabledColor) && Member(j, "colorMultiplier", c.colorMultiplier) &&
                    Member(j, "fadeDuration", c.fadeDuration);
    if (ok) out = c;
    return ok;
}

// Writes all members, defaults included, so a stored block does not depend on later changes to the
// defaults. A member added to ColorBlock needs a line here and one in the reader, under the same
// key.
void JsonWrite(Json::Value& j, const ColorBlock& v) {
    Json::MakeObject(j);
    Put(j, "normalColor", v.normalColor);
    Put(j, "highlightedColor", v.highlightedColor);
    Put(j, "pressedColor", v.pressedColor);
    Put(j, "selectedColor", v.selectedColor);
    Put(j, "disabledColor", v.disabledColor);
    Put(j, "colorMultiplier", v.colorMultiplier);
    Put(j, "fadeDuration", v.fadeDuration);
}

bool JsonRead(const Json::Value& j, RectOffset& out) {
    if (!Json::IsObject(j)) return false;
    // Sides that are not named keep their values: {"left": 8} read over a right of 4 gives left 8
    // and right 4.
    RectOffset r = out;
    const bool ok = Member(j, "left", r.left) && Member(j, "right", r.right) && Member(j, "top", r.top) &&
                    Member(j, "bottom", r.bottom);
    if (ok) out = r;
    return ok;
}

void JsonWrite(Json::Value& j, const RectOffset& v) {
    Json::MakeObject(j);
    Put(j, "left", v.left);
    Put(j, "right", v.right);
    Put(j, "top", v.top);
    Put(j, "bottom", v.bottom);
}

// Only the mode is authored; explicit neighbours are wired by code.
bool JsonRead(const Json::Value& j, Navigation& out) {
    if (!Json::IsObject(j)) return false;
    // The copy also carries the four neighbour references, so reading a mode over a navigation
    // that code has already wired keeps its neighbours.
    Navigation n = out;
    const bool ok = Member(j, "mode", n.mode) && Member(j, "wrapAround", n.wrapAround);
    if (ok) out = n;
    return ok;
}

// Neighbours are left out, so an Explicit navigation that is written and then read into a fresh
// record has its mode but no targets until code sets them.
void JsonWrite(Json::Value& j, const Navigation& v) {
    Json::MakeObject(j);
    Put(j, "mode", v.mode);
    Put(j, "wrapAround", v.wrapAround);
}

bool JsonRead(const Json::Value& j, Dropdown::OptionData& out) {
    // An option has to be an object; a bare string is refused, not taken as the text.
    if (!Json::IsObject(j)) return false;
    Dropdown::OptionData o = out;
    const bool ok = Member(j, "text", o.text) && Member(j, "image", o.image);
    if (ok) out = o;
    return ok;
}

void JsonWrite(Json::Value& j, const Dropdown::OptionData& v) {
    Json::MakeObject(j);
    Put(j, "text", v.text);
    Put(j, "image", v.image);
}

// Several bindings take the address of private members, which works because those classes declare
// this function as a friend. The friend declarations name it by namespace and signature, so
// changing either here means changing them in the classes as well.
void RegisterComponents() {
    auto& r = ComponentRegistry::Instance();
    // The pointer is formed here because friendship does not extend to the helper templates.
    // Access is checked where the member is named, so SelectableFields can use the finished
    // pointer freely.
    bool Selectable::*const interactable = &Selectable::interactable_;
    // The anchored position is bound as the stored variable, not through SetAnchoredPosition.
    // Scale has no field here because it belongs to the object's Transform.
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_);
    // The key scaleFactor is bound to constantScaleFactor; key and member names need not match.
    r.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("uiScaleMode", &Canvas::uiScaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::constantScaleFactor)
        .Field("worldCamera", &Canvas::worldCamera);
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // The inherited colour and raycast fields go in first, then the image's own. fillAmount is
    // bound to the private variable behind it.
    GraphicFields(r.Register<Image>("Image"))
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("preserveAspect", &Image::preserveAspect);
    // The key font holds the name of a font asset, taken from fontAssetName.
    GraphicFields(r.Register<Text>("Text"))
        .Field("text", &Text::text_)
        .Field("font", &Text::fontAssetName)
        .Field("fontSize", &Text::fontSize)
        .Field("enableAutoSizing", &Text::enableAutoSizing)
        .Field("fontSizeMin", &Text::fontSizeMin)
        .Field("fontSizeMax", &Text::fontSizeMax)
        .Field("italic", &Text::italic)
        .Field("enableWordWrapping", &Text::enableWordWrapping)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment);
    r.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    GroupFields(r.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));
    GroupFields(r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    r.Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);

    SelectableFields(r.Register<Selectable>("Selectable"), interactable);
    // The builder is kept in a variable because SelectableFields returns nothing to chain on; the
    // controls below follow the same pattern. The key onClick is bound to onClickBindings.
    auto button = r.Register<Button>("Button");
    SelectableFields(button, interactable);
    button.Field("onClick", &Button::onClickBindings);
    auto toggle = r.Register<Toggle>("Toggle");
    SelectableFields(toggle, interactable);
    // Bound to the flag itself, not to SetIsOn, so this binding does not involve onValueChanged.
    toggle.Field("isOn", &Toggle::isOn_).Field("graphic", &Toggle::graphic);
    auto slider = r.Register<Slider>("Slider");
    SelectableFields(slider, interactable);
    // Since value is bound to the raw variable and not to SetValue, no clamping takes place here
    // and the limits need not be loaded before it.
    slider.Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    auto scrollbar = r.Register<Scrollbar>("Scrollbar");
    SelectableFields(scrollbar, interactable);
    // An authored size is a starting value for a bar that belongs to a scroll view:
    // ScrollRect::UpdateScrollbars replaces it once the content has a length on that axis.
    scrollbar.Field("direction", &Scrollbar::direction)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("value", &Scrollbar::value_);
    auto dropdown = r.Register<Dropdown>("Dropdown");
    SelectableFields(dropdown, interactable);
    dropdown.Field("options", &Dropdown::options)
        .Field("captionText", &Dropdown::captionText)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("value", &Dropdown::value_);
    auto field = r.Register<InputField>("InputField");
    SelectableFields(field, interactable);
    field.Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit);
    // There is no field for the scroll position, because it follows from the content's own
    // RectTransform. The listener ids are left out as well; they mean something only while the
    // program runs.
    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    r.Register<EventSystem>("EventSystem").Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
    // Registered without fields so that the registry still knows the type by name; EventTrigger
    // below is the same.
    r.Register<PointerInputModule>("PointerInputModule");
    r.Register<ControllerInputModule>("ControllerInputModule")
        .Field("inputActionsPerSecond", &ControllerInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &ControllerInputModule::repeatDelay);
    r.Register<EventTrigger>("EventTrigger");
}

}  // namespace engine::ui
