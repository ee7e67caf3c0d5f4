#pragma once
// The reactive layer in one include: streams and operators (Observable.h), subjects, reactive
// properties, commands and collections, frame-clock timers, subscriptions and their holders, tying a
// subscription to an engine object (Disposable::AddTo), combining latest values and engine events as
// streams.
#include "rx/CombineLatest.h"
#include "rx/Disposable.h"
#include "rx/DisposeOnDestroy.h"
#include "rx/FromEvent.h"
#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Timers.h"
