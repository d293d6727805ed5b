#include "app/hard_weights_setting.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HardWeightsSetting, TakesTenNumbersAndNothingElse) {
    const auto weights = parseHardWeights("1.5,-15,15,2.5,4,3,0.5,10,-20,0.5");
    ASSERT_TRUE(weights);
    EXPECT_EQ(ai::weightList(*weights), (std::array<double, 10>{1.5, -15, 15, 2.5, 4, 3, 0.5, 10, -20, 0.5}));
    for (const char* bad :
         {"", "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,8,9,10,11", "1,2,3,4,5,6,7,8,9,10,", "1,2,3,4,5,6,7,8,9,x",
          "1,2,3,4,5,6,7,8,9,nan", "1,2,3,4,5,6,7,8,9, 10", "1,,3,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9,10x"})
        EXPECT_FALSE(parseHardWeights(bad)) << bad;
}

} // namespace
