#pragma once
// Markers for editor-set fields. They carry no data and do nothing at run time; they name, next to a
// field, how the editor treats it.
namespace Nimbrel::Attributes {

/// A reference that may stay empty.
struct CanBeNullFieldAttribute {};
/// A reference filled at run time, not in the editor.
struct DynamicFieldAttribute {};
/// An integer holding a rendering layer number.
struct LayerFieldAttribute {};
/// A field shown but not editable.
struct ReadOnlyFieldAttribute {};
/// A reference that must be set.
struct RequireFieldAttribute {};
/// A text holding a scene path, chosen from the app's scene list.
struct SceneListPopupFieldAttribute {};

} // namespace Nimbrel::Attributes
