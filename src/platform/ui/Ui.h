#pragma once
// The UI module: what the game may use.
//   UiSystem             the engine's UI service; UiSystem::BuildDrawList() for the renderer
//   Canvas               screen root, 1080 x 1920 reference resolution, sort order
//   RectTransform        anchors, pivot, size, position; rect() and screen corners
//   CreateUiObject       a scene object with a RectTransform
//   CanvasGroup          alpha, interactable, blocksRaycasts for a branch
//   RectMask2D           clips a branch to a rectangle
//   Graphic              base of visible elements: colour, raycastTarget
//   Image, Sprite        pictures and panels; Simple or Filled (horizontal, vertical, radial)
//   Text, Font           labels: colour tags, wrapping, best fit, font fallback chains
//   RichText             colour tag and UTF-8 reading
//   Button               onClick actions, press tint
//   Toggle, ToggleGroup  on/off switches, exclusive groups
//   ScrollRect           vertical scroll lists (drag, glide, wheel)
//   VerticalLayoutGroup  stacked children
//   GridLayoutGroup      children in cells
//   ContentSizeFitter    size from content
//   LayoutElement        size overrides for layout groups
//   EventSystem          pointer events, drag threshold, IsPointerOverGameObject
//   EventHandlers        the IPointer…Handler interfaces and PointerEventData
//   ActionList           lists of actions (onClick, onValueChanged)
#include "platform/ui/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
