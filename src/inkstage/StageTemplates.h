#pragma once
// The template builders of the book stage's content, registered by name with the asset system:
// "StageCharacter", "StageLocation", "StageWings", "SpriteCollection" (a book's items atlas) and
// "Cutscene". Their data is described in this folder's README.
namespace Quorvane::Talewind {

class StageTemplates {
public:
    /// Registers the five builders (again: replaces them).
    static void Register();
    static void Unregister();
};

} // namespace Quorvane::Talewind
