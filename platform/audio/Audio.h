#pragma once
// Sound, in one include.
//
// audio::AudioSystem::Start() opens SDL_mixer on the audio device, or runs silent (tests and
// headless runs; clips still decode on SDL's dummy driver). AudioClip::Load reads WAV and OGG.
// An AudioSource on a game object plays one clip (Play, Pause, UnPause, Stop, loop, volume, mute)
// through an AudioMixerGroup of an AudioMixer, whose exposed parameters are in decibels
// (SetFloat("MusicVolume", -6.02f) halves the gain of the music group and everything under it).
// Sources keep their own clock, so silent runs answer isPlaying and time() like real ones.
#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
