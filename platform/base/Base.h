#pragma once
// The base library in one include: dates and spans, identifiers, randomness, Base64, invariant numbers,
// composite formats, text and UTF-8 helpers.
#include "base/Base64.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/FormatException.h"
#include "base/Guid.h"
#include "base/Invariant.h"
#include "base/NumberFormat.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "base/TimeSpan.h"
#include "base/Utf8.h"
