#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Prefab.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/CutsceneConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"

namespace zt::cutscenetest {

// Writes the cutscene rows (and whatever `more` adds to the two containers,
// in sheets it starts itself) into the data root and opens both
// configuration managers.
inline void Install(const testing::CutsceneConfigBuilder& cinema,
                    const std::function<void(testing::ObjectContainerBuilder&, testing::SheetContainerBuilder&)>& more = {}) {
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
    cinema.AddTo(objects, sheets);
    cinema.AddCodesTo(objects, sheets);
    if (more) more(objects, sheets);
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    SingleBase<MsgCodeManager>::GetInstance()->Init();
}

// A prefab asset of a bare root, as a loaded resource hands it over.
inline std::shared_ptr<engine::Prefab> BarePrefab(const std::string& name) {
    testing::PrefabBuilder prefab(name);
    return engine::Prefab::Create(prefab.Build());
}

}  // namespace zt::cutscenetest
