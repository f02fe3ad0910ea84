#pragma once

#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

namespace zt::testing {

// Record tests that decode their rows through the managers from containers
// they write into a fresh data root.
class ContainerRecordsTest : public DataRootTest {
protected:
    void WriteObjects(ObjectContainerBuilder& b) {
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        objects()->Init();
        ASSERT_TRUE(objects()->isOpen());
    }
    void WriteSheets(SheetContainerBuilder& b) {
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        sheets()->Init();
        ASSERT_TRUE(sheets()->isOpen());
    }
    IFileConfigManager* objects() { return XmlConfigManager::GetInstance(); }
    ISheetConfigManager* sheets() { return XmlSheetConfigManager::GetInstance(); }
};

}  // namespace zt::testing
