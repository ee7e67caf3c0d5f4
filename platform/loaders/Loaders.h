#pragma once
// The one call that teaches the asset system every kind of asset the platform has: text, bytes,
// JSON and object templates (assets), pictures and sprite atlases (ui), audio clips (audio),
// animator controllers (anim) and skeleton data (skeleton). The game makes it at start-up, before
// anything is loaded; tests that load assets make it too.
namespace loaders {

void RegisterAll();

} // namespace loaders
