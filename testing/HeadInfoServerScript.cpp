/*
 * Appends one pet to a vision message, using the same skin number as template id and in the pet
 * data; entities already in the message stay as they are.
 */
#include "testing/HeadInfoServerScript.h"

namespace zt::testing {

void HeadInfoServerScript::AddToVision(pb::PBMsgS2CEntityInVision& vision) {
    pb::PBEntity* pet = vision.add_entity();
    pet->set_entity_id(DemoPetEntity);
    pet->set_entity_type(3);
    pet->set_template_id(static_cast<std::uint32_t>(DemoPetSkin));
    pet->mutable_position()->set_x(35);
    pet->mutable_position()->set_z(45);
    pb::PBPetMainData* data = pet->mutable_pet_main_data();
    data->set_skin_id(DemoPetSkin);
    data->set_owner_role_id(DemoPetOwner);
    data->set_name(DemoPetName);
}

}  // namespace zt::testing
