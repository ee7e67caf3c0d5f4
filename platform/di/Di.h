#pragma once
// Injection in one include: the container and its bindings, factories, the signal bus, installers
// and the project and scene contexts.
#include "di/Context.h"
#include "di/DiContainer.h"
#include "di/Factory.h"
#include "di/SignalBus.h"
