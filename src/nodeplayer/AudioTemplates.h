#pragma once
// The "Audio" template builder of a book's music tracks and sounds:
//   {"builder": "Audio", "name": "theme", "data": {"clip": "theme.wav", "loop": true}}
// The root gets an audio source playing the sibling clip entry (loop as given, false when left out)
// and the Audio component driving it.
namespace Talewind::Game::Audios {

void RegisterAudioTemplates();

} // namespace Talewind::Game::Audios
