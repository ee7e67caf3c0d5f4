#pragma once
// Stand-ins for the phone services the game talks to, with a real desktop behaviour: what would reach
// a service is kept in files under <persistent data>/sdk/, and every outcome the game must handle is
// chosen by SdkSettings (settings.json in that folder, or in code from tests).
//
//   SdkSettings      outcomes: success, failure, cancel, hang, not ready, capped
//   SdkConfig        keys, secrets and app ids (<app data>/config/sdk.json), never logged
//   SdkRuntime       delayed answers on the frame loop, device clock, network reachability, Reset
//   AppsFlyer        attribution events                    analytics/appsflyer.jsonl
//   DevToDev         buffered analytics events             analytics/devtodev.jsonl
//   Facebook         init, login, token, app events        social/sessions.json, analytics/facebook.jsonl
//   VK               login, token, logged-in and denied events
//   PlayGamesPlatform, Social   games-service sign-in of the local user
//   SignInWithApple  login component of a scene
//   Store            in-app purchases                      store/purchases.json
//   AdMediation      interstitials, rewarded videos        ads/impressions.jsonl; AdScreen shows them
//   AndroidNotificationCenter  channels, scheduled notifications   notifications.json; NotificationBanner
//   DeveloperOptionsPanel      option containers (debug builds only)
//
// The app calls AndroidNotificationCenter::Initialize() at start, so notifications that fell due
// while it was closed are shown. Answers of the services arrive on the frame loop (Input phase) of a
// later frame. Tests set a temporary persistent folder and app data folder, call SdkRuntime::Reset(),
// and choose outcomes through SdkSettings::Get(); SdkRuntime::Reset() also stands for a restart of
// the process (the files stay, the in-memory state goes).
#include "sdk/AdMediation.h"
#include "sdk/AdScreen.h"
#include "sdk/AndroidNotificationCenter.h"
#include "sdk/AppsFlyer.h"
#include "sdk/DevToDev.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "sdk/Facebook.h"
#include "sdk/NotificationBanner.h"
#include "sdk/PlayGames.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"
#include "sdk/SdkSettings.h"
#include "sdk/SignInWithApple.h"
#include "sdk/SocialLogin.h"
#include "sdk/Store.h"
#include "sdk/VK.h"
