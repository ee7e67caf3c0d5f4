#pragma once
// Animation in one include: controllers and clips from JSON, the animator component and the property
// bindings its tracks drive.
#include "anim/Animator.h"
#include "anim/AnimatorController.h"
#include "anim/PropertyBindings.h"
