#pragma once

// The widgets that every screen is made of. Each is a function that adds nodes under a parent and returns handles to
// what a view may want to wire up. Where a placement leaves a width or a height at zero, and does not stretch that
// way, the widget takes its usual one.

#include "game/Theme/Backdrop.h"
#include "game/Theme/Buttons.h"
#include "game/Theme/Emblem.h"
#include "game/Theme/Indicators.h"
#include "game/Theme/Labels.h"
#include "game/Theme/Look.h"
#include "game/Theme/Panels.h"
#include "game/Theme/Pictures.h"
#include "game/Theme/Popup.h"
#include "game/Theme/Toggle.h"
