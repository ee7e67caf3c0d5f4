#pragma once
// The reactive layer in one include: streams and operators (Observable.h), subjects, reactive
// properties, commands and collections, frame-clock timers, subscriptions and their holders, and
// tying a subscription to an engine object (Disposable::AddTo).
#include "rx/Disposable.h"
#include "rx/DisposeOnDestroy.h"
#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Timers.h"
