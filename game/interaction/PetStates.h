#pragma once
// The pet states and parameters the touch reactions play and set (the pet's vocabulary).
namespace touch::state {
inline constexpr const char* kHeadHit = "15_1_Udari_u_vugla";
inline constexpr const char* kFall = "15_2_Kad_padne";
inline constexpr const char* kLeftFoot = "03_2_leva";
inline constexpr const char* kFoot = "3_Dodirene_noga";
inline constexpr const char* kDefend = "2_2_brani_se";
inline constexpr const char* kRightSlap = "5_12_kad_se_udari_na_desno";
inline constexpr const char* kLeftSlap = "5_21_kad_se_udari_na_levo_N";
inline constexpr const char* kYawn = "24_Zeva";
inline constexpr const char* kSwing = "12_2_Njise";
inline constexpr const char* kAngry = "16_Ljuti_se";
// While the pet is in this state, rubbing its belly does nothing.
inline constexpr const char* kNoSwing = "bdsf";
}  // namespace touch::state

namespace touch::param {
inline constexpr const char* kHeadVariant = "Random";
inline constexpr const char* kFootVariant = "noga";
inline constexpr const char* kBellyVariant = "stomak";
inline constexpr const char* kLove = "toLoveYou";
}  // namespace touch::param
