#pragma once

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace ember {

// An empty world with a data folder of its own. For the whole game, use the dev tool's Driver.
class WorldTest : public testing::Test {
protected:
    TemporaryFolder folder;
    World world{{.dataFolder = folder.Path()}};
};

}  // namespace ember
