#pragma once

#include <string>
#include <string_view>

/// Every key of the preference store. Both cars and the menu share them.
namespace PreferenceKeys {

inline constexpr std::string_view kMoney = "Money";                     ///< int
inline constexpr std::string_view kSaleEnd = "SaleVandrelTimer";        ///< text: local time in ISO 8601
inline constexpr std::string_view kResolution = "ScreenRes";            ///< int: half, three quarters, full
inline constexpr std::string_view kQuality = "Graph";                   ///< int
inline constexpr std::string_view kFrameRate = "FPS";                   ///< int: 30, 60, uncapped
inline constexpr std::string_view kCameraSensitivity = "CameraSens";    ///< float
inline constexpr std::string_view kLanguage = "Language";               ///< int
inline constexpr std::string_view kHealth = "health";                   ///< float 0..1
inline constexpr std::string_view kThirst = "thirst";                   ///< float 0..1, 1 not thirsty
inline constexpr std::string_view kFatigue = "fatigue";                 ///< float 0..1, 1 rested
inline constexpr std::string_view kColour = "ColorIndex";               ///< int
inline constexpr std::string_view kActiveCar = "ActiveCar";             ///< int
inline constexpr std::string_view kNewCarPanel = "NewCarPanel";         ///< int: counts the menu's first starts
inline constexpr std::string_view kEngineStarted = "FirstStartEngine";  ///< bool
inline constexpr std::string_view kTutorialShown = "tutorUI";           ///< int
inline constexpr std::string_view kToolTutorialShown = "checktool1";    ///< int

/// bool, present once the car is owned.
inline std::string PurchasedCar(int index) { return "PurchasedCar_" + std::to_string(index); }

}  // namespace PreferenceKeys
