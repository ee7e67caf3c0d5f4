/*
 * Builds two scenes from engine objects: a stage with a painted room, two characters and a
 * dialogue, and a crowd of twenty characters sharing one skeleton asset. Both builders load their
 * assets before they create any object, so a failed load adds nothing to the scene. The room
 * picture, the rounded sprite and the loaded assets sit in static storage and are reused by later
 * builds. Only the characters are handed back through BookStage.
 */
#include "BookStageScene.h"

#include "engine/GameObject.h"
#include "skeleton/SkeletonRenderers.h"
#include "skeleton/Skin.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace stagescene {

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kStageHeight = 10;   // world units from the bottom to the top of the camera
constexpr int kBackgroundW = 1080;   // the background's pixels: one per screen pixel at 1080x1920
constexpr int kBackgroundH = 1920;

// Clamps before narrowing, since the cast alone would wrap: 300 would become 44.
uint8_t Channel(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

/// A room: a wall with a gradient and panels, a window with sky, a floor with boards.
ui::TexturePtr MakeLocation() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kBackgroundW, kBackgroundH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < kBackgroundH; ++y) {
        // Rows are found by pitch, not by width times four, because SDL may pad them.
        auto* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        float t = float(y) / float(kBackgroundH);
        for (int x = 0; x < kBackgroundW; ++x, p += 4) {
            float r, g, b;
            if (y > 1380) { // floor boards
                // Boards repeat every 240 pixels, and each 60-pixel row is shifted by another 137
                // so that the joints are staggered: at x = 0, row 23 is 31 pixels into a board and
                // row 24 is 168.
                float board = float((x + (y / 60) * 137) % 240) / 240.0f;
                r = 120 + 30 * board - (y - 1380) * 0.05f, g = 82 + 18 * board, b = 52 + 8 * board;
                if ((y - 1380) % 60 < 3 || (x + (y / 60) * 137) % 240 < 3) r *= 0.7f, g *= 0.7f, b *= 0.7f;
            } else if (x > 300 && x < 780 && y > 260 && y < 820) { // window
                // The frame is the outer rim plus a cross through 540, the centre of the window
                // both ways.
                bool frame = x < 320 || x > 760 || y < 280 || y > 800 || std::abs(x - 540) < 10 || std::abs(y - 540) < 10;
                float sky = float(y - 260) / 560.0f;
                r = frame ? 235 : 120 + 80 * sky, g = frame ? 228 : 170 + 50 * sky, b = frame ? 215 : 230 - 10 * sky;
            } else { // wall
                float stripe = (x / 90) % 2 ? 1.0f : 0.94f;
                r = (196 - 40 * t) * stripe, g = (170 - 30 * t) * stripe, b = (150 - 20 * t) * stripe;
                if (std::abs(y - 1100) < 6) r *= 0.8f, g *= 0.8f, b *= 0.8f;
            }
            p[0] = Channel(r), p[1] = Channel(g), p[2] = Channel(b), p[3] = 255;
        }
    }
    return std::make_shared<ui::Texture>(s, "location");
}

/// A white rounded rectangle for nine-slicing (radius 24 in a 64-pixel square).
ui::SpritePtr MakeRounded() {
    const int n = 64;
    const float radius = 24;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < n; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < n; ++x, p += 4) {
            // The nearest point of the inner square from 24 to 40. Only corner pixels are offset
            // on both axes, so only the corners are rounded.
            float cx = std::clamp(x + 0.5f, radius, n - radius), cy = std::clamp(y + 0.5f, radius, n - radius);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            p[0] = p[1] = p[2] = 255;
            // Fades over one pixel at the rim. Pixel (32, 0) lies 23.5 from its point and stays
            // opaque; pixel (0, 0) lies about 33.2 away and becomes transparent.
            p[3] = Channel(std::clamp(radius - d + 0.5f, 0.0f, 1.0f) * 255);
        }
    }
    auto sprite = ui::Sprite::Create(std::make_shared<ui::Texture>(s, "rounded"));
    // The border equals the radius, so slicing stretches only the straight parts and keeps the
    // corners round.
    sprite->border = {radius, radius, radius, radius};
    return sprite;
}

// Characters loaded from the same path share one asset. A failed load is not cached, so the next
// call tries again.
std::shared_ptr<skeleton::SkeletonDataAsset> LoadCharacter(const std::string& dir, const std::string& name,
                                                           std::string& error) {
    static std::map<std::string, std::shared_ptr<skeleton::SkeletonDataAsset>> cache;
    std::string path = dir + "/" + name + "/" + name + ".skeleton.json";
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto asset = skeleton::SkeletonDataAsset::Load(path, error);
    if (asset) cache[path] = asset;
    return asset;
}

skeleton::SkeletonStateRenderer* AddCharacter(const std::shared_ptr<skeleton::SkeletonDataAsset>& asset,
                                              engine::Vector3 position, float scale, const char* emotion,
                                              std::initializer_list<std::string> parts) {
    auto* go = GameObject::Create(asset->data->name);
    // Kept inactive until the asset and the starting animation are set, so that activation finds
    // both; skeleton() is used only after that.
    go->SetActive(false);
    go->transform()->localPosition = position;
    go->transform()->localScale = {scale, scale, 1};
    auto* r = go->AddComponent<skeleton::SkeletonStateRenderer>();
    r->rig().skeletonDataAsset = asset;
    r->animated.startingAnimation = emotion;
    go->SetActive(true);
    auto skin = std::make_shared<skeleton::Skin>("outfit");
    for (const std::string& p : parts) {
        // A part name that the skeleton lacks is skipped without an error, so a misspelt one shows
        // up as a missing garment.
        if (auto part = asset->data->FindSkin(p)) skin->AddSkin(*part);
    }
    r->skeleton()->SetSkin(skin);
    r->skeleton()->SetSlotsToSetupPose();
    // A step of zero applies the pose and outfit at once without advancing the animation.
    r->Update(0);
    return r;
}

} // namespace

void AddStageCamera() {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<ui::Camera>();
    cam->transform()->localPosition = {0, 0, -10};
    // The orthographic size is half the visible height: 5, so the view spans y from -5 to 5 and
    // characters at -4.9 stand just above its lower edge.
    cam->orthographicSize = kStageHeight / 2;
    cam->backgroundColor = Color{0.08f, 0.08f, 0.1f, 1};
}

namespace {

ui::Text* AddLabel(engine::Transform* parent, const std::string& text, int size, Color color) {
    auto* label = GameObject::Create("Text", parent)->AddComponent<ui::Text>();
    label->SetFontSize(size);
    label->SetText(text);
    label->color = color;
    // Lets clicks pass through the text to the button it lies on.
    label->raycastTarget = false;
    ui::RectTransform* rt = label->rectTransform();
    // Stretched over the parent, with the negative size as padding: in the 940 by 330 bubble the
    // text area is 876 by 298.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-64, -32});
    return label;
}

} // namespace

ui::TexturePtr LocationPicture() {
    // Painted on the first call only, as the loop visits about two million pixels.
    static ui::TexturePtr location = MakeLocation();
    return location;
}

void AddDialogue() {
    static ui::SpritePtr rounded = MakeRounded();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    // The dialogue bubble over the characters' heads.
    auto* bubble = GameObject::Create("Bubble", canvas->transform())->AddComponent<ui::Image>();
    bubble->SetSprite(rounded);
    bubble->type = ui::Image::Type::Sliced;
    bubble->color = Color{1, 1, 1, 0.94f};
    ui::RectTransform* brt = bubble->rectTransform();
    brt->SetSizeDelta({940, 330});
    brt->SetAnchoredPosition({0, 560});
    AddLabel(bubble->transform(),
             "<b>Mia:</b> I never thought I would see this house again. The window is <color=#c0392b>still "
             "cracked</color> where we threw the ball, and the floor <i>still creaks</i> by the door. "
             "Do you remember?",
             40, Color{0.15f, 0.12f, 0.12f, 1});
    // Three answers under it.
    const char* answers[] = {"Of course I remember.", "<i>Say nothing</i>", "It was <b>your</b> ball! <color=#d4ac0d>(12)</color>"};
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Answer", canvas->transform());
        auto* img = go->AddComponent<ui::Image>();
        img->SetSprite(rounded);
        img->type = ui::Image::Type::Sliced;
        img->color = Color{0.2f, 0.25f, 0.45f, 0.92f};
        auto* button = go->AddComponent<ui::Button>();
        button->targetGraphic = img;
        ui::RectTransform* rt = img->rectTransform();
        rt->SetSizeDelta({860, 120});
        // The centres lie at -500, -650 and -800; with a height of 120 this leaves gaps of 30.
        rt->SetAnchoredPosition({0, -500.0f - 150.0f * float(i)});
        ui::Text* label = AddLabel(go->transform(), answers[i], 40, Color::white());
        label->SetAlignment(ui::TextAnchor::MiddleCenter);
    }
}

bool BuildBookStage(const std::string& charactersDir, BookStage& out, std::string& error) {
    auto girl = LoadCharacter(charactersDir, "hero_girl", error);
    // The second asset is tried only if the first has loaded, so `error` still tells of the first
    // failure.
    auto guy = girl ? LoadCharacter(charactersDir, "hero_guy", error) : nullptr;
    if (!girl || !guy) return false;
    AddStageCamera();

    auto* bg = GameObject::Create("Location")->AddComponent<ui::SpriteRenderer>();
    // 1920 pixels over 10 units is 192 pixels per unit, so the picture exactly fills the camera's
    // height and is 5.625 units wide.
    bg->sprite = ui::Sprite::Create(LocationPicture(), {0.5f, 0.5f}, float(kBackgroundH) / kStageHeight);
    bg->sortingOrder = -10;

    out.characters.push_back(AddCharacter(girl, {-1.25f, -4.9f, 0}, 0.62f, "Smile",
                                          {"body/light", "wear/red_dress", "hair/long/blond", "acc/neck/pendant"}));
    out.characters.push_back(AddCharacter(guy, {1.3f, -4.9f, 0}, 0.64f, "Normal",
                                          {"body/light", "wear/navy_suit", "hair/short/brown", "acc/face/glasses"}));

    AddDialogue();
    return true;
}

bool BuildCrowd(const std::string& charactersDir, BookStage& out, std::string& error) {
    auto girl = LoadCharacter(charactersDir, "hero_girl", error);
    if (!girl) return false;
    AddStageCamera();
    const char* emotions[] = {"Normal", "Smile", "Happy", "Sad", "Angry"};
    // Five columns by four rows: i = 7 is column 2, row 1, at x = 0 and y = -4.3. A column shares
    // one emotion, while the outfits alternate along rows and columns, five being odd.
    for (int i = 0; i < 20; ++i) {
        std::string wear = i % 2 ? "wear/red_dress" : "wear/office_suit";
        out.characters.push_back(AddCharacter(girl, {-2.2f + float(i % 5) * 1.1f, -4.9f + float(i / 5) * 0.6f, 0},
                                              0.35f, emotions[i % 5], {"body/light", wear, "hair/long/blond"}));
    }
    return true;
}

} // namespace stagescene
