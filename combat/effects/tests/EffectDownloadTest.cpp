#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "combat/effects/tests/EffectFixture.h"
#include "resources/update/tests/UpdateFixture.h"

// Effect bundles that reach the client the way every other bundle does: the
// resource update downloads them from the update site, and the template
// cache then reads the downloaded copies through the loading facade.
namespace zt::effecttest {
namespace {

class EffectDownloadTest : public EffectRoad<testing::UpdateFixture> {
protected:
    // The set served by the site of the next resource version, and the start-up update run against it.
    void DownloadSet() {
        const int announced = PackedResVersion + 1;
        testing::UpdateSiteBuilder site(siteRoot(), announced);
        set.ForEachFile([&](const std::string& path, const std::string& bytes) {
            site.AddFile(path, bytes);
            served.push_back(path);
        });
        site.Write();
        testing::PackagedContentBuilder pack(streaming());
        pack.ConfigFiles("objects", "sheets").Write();
        LoadService(pack, Control(announced));
        ASSERT_TRUE(testing::UpdateFixture::Run());
        ASSERT_EQ(Ended(), 1);
    }
    std::vector<std::string> served;
};

TEST_F(EffectDownloadTest, DownloadedEffectBundlesArriveInTheTemplateCacheInALaterFrame) {
    Effect({.name = "fx_spark", .duration = 2.0f, .childSystems = 1, .trail = true});
    DownloadSet();
    std::vector<std::string> requested;
    for (const auto& request : server.Requests()) requested.push_back(request.path);
    testing::UpdateSiteBuilder site(siteRoot(), PackedResVersion + 1);
    for (const std::string& path : served) {
        EXPECT_EQ(std::count(requested.begin(), requested.end(), site.PathOf(path)), 1) << path << " downloaded once";
        EXPECT_TRUE(std::filesystem::exists(ResourcePath::persistentBundlePath() + "/" + path)) << path;
    }
    StartLoading();

    ParticleInstance *first = nullptr, *second = nullptr;
    ASSERT_NO_FATAL_FAILURE(TwoInstancesOfANewName("fx_spark", first, second));
    ASSERT_EQ(first->ParticleSystems().size(), 2u);
    EXPECT_TRUE(first->ParticleSystems()[0]->isPlaying()) << "the Play before arrival";
    EXPECT_FALSE(second->ParticleSystems()[0]->isPlaying());
    EXPECT_EQ(Counts(1), (std::vector<int>{2, 0, 0}));

    // A name the site never served is a failed load, nothing else.
    ParticleInstance* absent = Get("fx_absent");
    ASSERT_TRUE(Arrived(absent));
    EXPECT_TRUE(absent->get_loadFailed());
    EXPECT_EQ(Counts(1), (std::vector<int>{2, 0, 1}));
}

}  // namespace
}  // namespace zt::effecttest
