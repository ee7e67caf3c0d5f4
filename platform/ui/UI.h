#pragma once
// The UI and stage layer, in one include.
//
// Start: ui::Display::Open() picks a window or the offscreen renderer and hooks drawing and input
// into the frame loop (Input phase: events -> ui::Input -> EventSystem; Render phase: canvases sized,
// dirty layout rebuilt, cameras and canvases drawn). Display::SaveFrame writes the frame as PNG.
//
// Canvas: a Canvas on a root object scales 1080x1920 canvas units to the screen; its world space is
// screen pixels (origin bottom left). Widgets are components on objects with a RectTransform:
// Image, Text (rich text, Typewriter), Button, Toggle/ToggleGroup, Slider, InputField, ScrollRect,
// Mask/RectMask2D, CanvasGroup, the layout groups, ContentSizeFitter and LayoutElement. An
// EventSystem delivers pointer events to the topmost raycast target; EventTrigger takes them all.
//
// Stage: Camera (orthographic), SpriteRenderer, MeshRenderer, SpriteAtlas, materials by shader kind
// (Material.h), and camera image effects (ImageEffect.h).
//
// Values that animations drive are plain fields or setters: Graphic::color and SetAlpha,
// CanvasGroup::alpha, RectTransform::SetAnchoredPosition and SetSizeDelta, Image::SetFillAmount,
// Material::SetFloat and SetColor, Transform::localPosition and localScale, Camera::orthographicSize.
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/ImageEffect.h"
#include "ui/Input.h"
#include "ui/InputField.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/Mask.h"
#include "ui/Material.h"
#include "ui/MeshRenderer.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/SortingLayer.h"
#include "ui/SpriteAtlas.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/Typewriter.h"
#include "ui/render/Display.h"
