#pragma once
// The tweening layer in one include: eases, tweens of any value, sequences and transform tweens.
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "tween/Tween.h"
