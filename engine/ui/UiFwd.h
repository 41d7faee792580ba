#pragma once

// Forward declarations of the UI layer, for headers that only name its types.
namespace engine::ui {
class Button;
class Canvas;
class EventSystem;
class Graphic;
class HorizontalLayoutGroup;
class Image;
class Label;
class LayoutRebuilder;
class MaterialRef;
class RawImage;
class RectTransform;
class ScrollView;
class Selectable;
class TextureRef;
class Toggle;
class UIGroup;
struct PointerEventData;
struct Rect;
struct Sprite;
} // namespace engine::ui
