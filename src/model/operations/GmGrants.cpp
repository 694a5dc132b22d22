#include "model/operations/GmGrants.h"

#include "model/operations/Goods.h"
#include "model/operations/Steps.h"

namespace keld::ApiHelper {

void GmGrantProps(const std::string& propID, int64_t count, const GoodsCallback& callBack) {
    Done(callBack, UpdateProps(propID, count));
}

void GmGrantEquip(const std::string& equipID, const std::string& quality,
                  const std::function<void(int, EquipRef)>& callBack) {
    int code = ResultCode::kRefused;
    EquipRef piece;
    GetEquip(equipID, quality, [&](int answered, EquipRef added) {
        code = answered;
        piece = std::move(added);
    });
    // A material is added though it is refused, so the answer waits for the disk either way.
    KeepChange(callBack ? std::function<void()>([callBack, code, piece] { callBack(code, piece); }) : nullptr);
}

void GmSetProps(const std::string& propID, int64_t count, const ResultCallback& callBack) {
    SetProps(propID, count);
    Done(callBack);
}

}  // namespace keld::ApiHelper
