/*
 * Checks that EntityUtils::GetEntityType finds an entity's kind from the class of the object
 * alone. The objects are default-made and no field is set, so the result cannot come from data the
 * test filled in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "model/records/PlayerAgentBubbleData.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/utils/EntityUtils.hpp"

namespace quarry {
namespace {

struct KindCase {
    std::string_view name;
    // Held as the base type, so the call sees only an engine::Object and has to find the real
    // class at run time.
    std::shared_ptr<engine::Object> object;
    EntityType expected;
};

TEST(EntityUtilsTest, KindComesFromTheClassOfRecordsAndValueObjects) {
    // A forge gives the same kind as a record and as a value object. The bubble record has no kind
    // of its own and must give None rather than fail.
    const std::vector<KindCase> cases{
        {"station record", std::make_shared<PlayerStationData>(), EntityType::Station},
        {"gate record", std::make_shared<PlayerGateData>(), EntityType::Gate},
        {"forge record", std::make_shared<PlayerForgeData>(), EntityType::Forge},
        {"rock value object", std::make_shared<ResourceRuntimeVO>(), EntityType::Resource},
        {"agent value object", std::make_shared<AgentRuntimeVO>(), EntityType::Agent},
        {"forge value object", std::make_shared<ForgeRuntimeVO>(), EntityType::Forge},
        {"bubble record", std::make_shared<PlayerAgentBubbleData>(), EntityType::None},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntityUtils::GetEntityType(*c.object), c.expected);
    }
}

}  // namespace
}  // namespace quarry
