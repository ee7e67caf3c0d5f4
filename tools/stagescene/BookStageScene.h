#pragma once
// A book stage as the game lays it out on a 1080x1920 canvas: a location background filling the
// camera, two sample characters in composed outfits playing emotions, a dialogue bubble with wrapped
// rich text and three answer buttons. Everything is generated, so the picture is the same on every
// machine; the characters come from tools/charart's build output.
#include <memory>
#include <string>
#include <vector>

namespace skeleton {
class SkeletonStateRenderer;
}

namespace ui {
class Texture;
using TexturePtr = std::shared_ptr<Texture>;
}

namespace stagescene {

struct BookStage {
    std::vector<skeleton::SkeletonStateRenderer*> characters;
};

/// The camera, the location and the two characters, without the dialogue (a display must be open).
bool BuildStage(const std::string& charactersDir, BookStage& out, std::string& error);

/// Builds the scene in the current engine (a display must be open). `charactersDir` holds
/// hero_girl/ and hero_guy/; false and `error` set when a character cannot be loaded.
bool BuildBookStage(const std::string& charactersDir, BookStage& out, std::string& error);

/// The pieces of the book stage, for scenes that place their own location and characters.
/// The stage camera: 10 world units from the bottom to the top of the picture.
void AddStageCamera();
/// The room picture the book stage shows (1080x1920, one pixel per screen pixel at 1080x1920).
ui::TexturePtr LocationPicture();
/// The dialogue bubble with wrapped rich text and the three answer buttons, on a canvas of their own.
void AddDialogue();

/// Twenty sample characters in five rows, each in its own outfit and emotion, over a plain camera.
bool BuildCrowd(const std::string& charactersDir, BookStage& out, std::string& error);

} // namespace stagescene
