#pragma once
// The topics of the help pages, by number. Every window that offers help
// names its topic from here, and the help tests check that each of them has
// a page in every language.
#include <array>

namespace corvane {

inline constexpr int kHelpIndex = 0;  // the index page, "&Index..."
inline constexpr int kHelpGrid = 5000;
inline constexpr int kHelpLayerInfo = 5500;
inline constexpr int kHelpSpecialForms = 12000;
inline constexpr int kHelpText = 13000;
inline constexpr int kHelpAutorouter = 19100;
inline constexpr int kHelpPhotoView = 19300;
inline constexpr int kHelpAutoSave = 25000;
inline constexpr int kHelpScannedCopy = 29000;
inline constexpr int kHelpPrint = 30000;
inline constexpr int kHelpGerber = 33000;
inline constexpr int kHelpExcellon = 34000;
inline constexpr int kHelpProjectInfo = 35100;
inline constexpr int kHelpMilling = 35500;  // isolation and contour milling
inline constexpr int kHelpOptions = 36000;
inline constexpr int kHelpFootprintWizard = 36300;

inline constexpr std::array<int, 16> kHelpTopics{
    kHelpIndex,     kHelpGrid,    kHelpLayerInfo, kHelpSpecialForms, kHelpText,        kHelpAutorouter,
    kHelpPhotoView, kHelpAutoSave, kHelpScannedCopy, kHelpPrint,      kHelpGerber,      kHelpExcellon,
    kHelpProjectInfo, kHelpMilling, kHelpOptions,  kHelpFootprintWizard};

}  // namespace corvane
