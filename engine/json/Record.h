#pragma once

// What the header of a JSON record includes. A record names its bases and its fields, which are its keys, in order:
//
//     struct Reward : Row {
//         int hints = 0;
//         std::vector<std::string> pictures;
//     };
//     BOOST_DESCRIBE_STRUCT(Reward, (Row), (hints, pictures))
//
// A field that is left out is neither read nor written. Only the .cpp files that read or write include Json.h.

#include <boost/describe/class.hpp>

#include "engine/json/SharedList.h"
