#include "engine/SignTable.h"
#include "engine/Translatable.h"

namespace modZelvane {

namespace {
// The same note stands in every row. It says what homeopathy holds, not what the program
// promises, and sends worsening or lasting symptoms to a doctor, as the reading's notice does.
constexpr std::string_view kSideEffects = ZELVANE_TR_NOOP(
    "RemedyTable",
    "Homeopathy holds that its remedies seldom have side effects, and regards a passing "
    "aggravation of the symptoms as a sign that the remedy is acting. Symptoms that worsen or "
    "last belong with a doctor.");
} // namespace

// One field after another, the symptoms below their context.
// clang-format off
const std::array<RemedyProfile, kRowCount> RemedyTable{{
    {"Ferrum Phosphoricum", ZELVANE_TR_NOOP("RemedyTable", "Iron Phosphate"),
     ZELVANE_TR_NOOP("RemedyTable", "Ferrum Phos"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Fever\r\nAnaemia\r\nInflammations\r\nFatigue\r\nChest Pain\r\nLaryngitis\r\n"
         "Nose Bleeding"),
     kSideEffects},
    {"Calcarea Phosphorica", ZELVANE_TR_NOOP("RemedyTable", "Calcium Phosphate"),
     ZELVANE_TR_NOOP("RemedyTable", "Lime Water, Phosphoric Acid"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Carpal tunnel syndrome\r\nOsteoarthritis\r\nOsteoporosis\r\nBackache\r\nSleeplessness\r\n"
         "Allergies\r\nAnemic children who are peevish and flabby\r\nHeadache"),
     kSideEffects},
    {"Natrum Sulphuricum", ZELVANE_TR_NOOP("RemedyTable", "Sulphate of Sodium-Glauber's Salt"),
     ZELVANE_TR_NOOP("RemedyTable", "Natrum Sulph"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Liver problems\r\nSpinal meningitis\r\nHead injuries\r\nMental problems\r\nWarts\r\n"
         "Chronic Gout"),
     kSideEffects},
    {"Kali Muriaticum", ZELVANE_TR_NOOP("RemedyTable", "Chloride of Potassium"),
     ZELVANE_TR_NOOP("RemedyTable", "Kali Mur"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Catarrhal infection of ear\r\nGlandular swellings\r\nWhite Phlegm\r\nBursitis\r\n"
         "Swollen cheek\r\nTonsillitis\r\nHaemorrhoids"),
     kSideEffects},
    {"Natrum Muriaticum", ZELVANE_TR_NOOP("RemedyTable", "Natrum Mur"),
     ZELVANE_TR_NOOP("RemedyTable", "Sodium Chloride"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Irritability\r\nTouchiness\r\nChronic illness\r\nFever\r\nAnemia\r\n"
         "Early morning weakness\r\nHyperthyroidism\r\nGoitre\r\nDiabetes"),
     kSideEffects},
    {"Natrum Phosphoricum", ZELVANE_TR_NOOP("RemedyTable", "Sodium Phosphate"),
     ZELVANE_TR_NOOP("RemedyTable", "Natrum Phos"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Excess of lactic acid\r\nAcidity\r\nSour vomiting\r\nInflammation in throat\r\n"
         "Flatulence\r\nColic\r\nJaundice\r\nRheumatism"),
     kSideEffects},
    {"Silicea", ZELVANE_TR_NOOP("RemedyTable", "Silicic Oxide"),
     ZELVANE_TR_NOOP("RemedyTable", "Flint"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Weakness\r\nSweating\r\nSensitivity to cold\r\nNervousness\r\nRestless\r\nFidgety\r\n"
         "Abscess\r\nConvulsions\r\nChronic headaches\r\nFistula"),
     kSideEffects},
    {"Calcarea Fluorata", ZELVANE_TR_NOOP("RemedyTable", "Fluoride of Lime"),
     ZELVANE_TR_NOOP("RemedyTable", "Calcarea Fluor"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Hard glands\r\nVaricose veins\r\nGoitre\r\nSyphilis\r\nCataract\r\nNecrosis\r\n"
         "Tuberculosis\r\nChronic lumbago"),
     kSideEffects},
    {"Calcarea Sulphurica", ZELVANE_TR_NOOP("RemedyTable", "Sulphate of Lime / Plaster of Paris"),
     ZELVANE_TR_NOOP("RemedyTable", "Calcarea Sulph"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Eczema\r\nGlandular swellings\r\nFibroids\r\nCystic tumors\r\n"
         "Thick lumpy mucous discharges\r\nBurning soles of feet"),
     kSideEffects},
    {"Magnesia Phosphorica", ZELVANE_TR_NOOP("RemedyTable", "Phosphate of Magnesia"),
     ZELVANE_TR_NOOP("RemedyTable", "Magnesia Phos"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Spasms\r\nNeuralgic pains\r\nGoitre\r\nVertigo\r\nSleeplessness from indigestion\r\n"
         "Toothache\r\nChilliness"),
     kSideEffects},
    {"Kali Phosphoricum", ZELVANE_TR_NOOP("RemedyTable", "Phosphate of Potassium"),
     ZELVANE_TR_NOOP("RemedyTable", "Kali Phos"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Nervous problems\r\nProstration\r\nWeakness\r\nFatigue\r\nDepression\r\nGangrene\r\n"
         "Malignant tumor\r\nAnxiety\r\nWeakness of sight\r\nBad breath\r\nDiarrhea"),
     kSideEffects},
    {"Kali Sulphuricum", ZELVANE_TR_NOOP("RemedyTable", "Potassium Sulphate"),
     ZELVANE_TR_NOOP("RemedyTable", "Kali Sulph"),
     ZELVANE_TR_NOOP("RemedyTable",
         "Inflammation\r\nRheumatic headaches\r\nDandruff\r\nEczema"),
     kSideEffects},
}};
// clang-format on

} // namespace modZelvane
