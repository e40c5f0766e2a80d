// Stand-in templates for the cars the tests build: four wheel nodes, each holding the four wheel types as children.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>

#include "platform/resources/resources.h"
#include "platform/scene/node.h"

namespace Tessarine {

// One template for each model name; zExtra, when set, adds more to each car before its wheels.
inline void AddStandInCars(std::initializer_list<const char*> zModels, const platform::Template& zExtra = {}) {
    for (const char* model : zModels) {
        platform::Resources::AddTemplate(std::string("BuiltTemplates/Vehicles/") + model,
                                         [zExtra](platform::Node& zCar) {
                                             if (zExtra) zExtra(zCar);
                                             for (const char* corner : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
                                                 platform::Node& wheel = zCar.AddChild(corner);
                                                 for (int type = 0; type < 4; ++type) {
                                                     wheel.AddChild(fmt::format("Type{}", type));
                                                 }
                                             }
                                         });
    }
}

}  // namespace Tessarine
