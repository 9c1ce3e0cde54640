#include "SignTable.h"

namespace modZelvane {

namespace {
// The same note stands in every row.
constexpr std::string_view kSideEffects =
    "Homeopathic medicines normally have no side effects. A temporary aggravation of the "
    "symptoms, followed by their gradual reduction, is a good sign that the medicine is working.";
} // namespace

const std::array<RemedyProfile, kRowCount> RemedyTable{{
    {"Ferrum Phosphoricum", "Iron Phosphate", "Ferrum Phos",
     "Fever\r\nAnaemia\r\nInflammations\r\nFatigue\r\nChest Pain\r\nLaryngitis\r\nNose Bleeding",
     kSideEffects},
    {"Calcarea Phosphorica", "Calcium Phosphate", "Lime Water, Phosphoric Acid",
     "Carpal tunnel syndrome\r\nOsteoarthritis\r\nOsteoporosis\r\nBackache\r\nSleeplessness\r\n"
     "Allergies\r\nAnemic children whoa re peevish and flabby\r\nHeadache",
     kSideEffects},
    {"Natrum Sulphuricum", "Sulphate of Sodium-Glauber's Salt", "Natrum Sulph",
     "Liver problems\r\nSpinal meningitis\r\nHead injuries\r\nMental problems\r\nWarts\r\n"
     "Chronic Gout",
     kSideEffects},
    {"Kali Muriaticum", "Chloride of Potassium", "Kali Mur",
     "Catarrhal infection of ear\r\nGlandular swellings\r\nWhite Phlegm\r\nBursitis\r\n"
     "Swollen cheek\r\nTonsillitis\r\nHaemorrhoids",
     kSideEffects},
    {"Natrum Muriaticum", "Natrum Mur", "Sodium Chloride",
     "Irritability\r\nTouchiness\r\nChronic illness\r\nFever\r\nAnemia\r\nEarly morning "
     "weakness\r\nHyperthyroidism\r\nGoitre\r\nDiabetes",
     kSideEffects},
    {"Natrum Phosphoricum", "Sodium Phosphate", "Natrum Phos",
     "Excess of lactic acid\r\nAcidity\r\nSour vomiting\r\nInflammation in throat\r\n"
     "Flatulence\r\nColic\r\nJaundice\r\nRheumatism",
     kSideEffects},
    {"Silicea", "Silicic Oxide", "Flint",
     "Weakness\r\nSweating\r\nSensitivity to cold\r\nNervousness\r\nRestless\r\nFidgety\r\n"
     "Abcess\r\nConvulsions\r\nChronic headaches\r\nFistula",
     kSideEffects},
    {"Calcarea Fluorata", "Fluoride of Lime", "Calcaria Flour",
     "Hard glands\r\nVaricose veins\r\nGoitre\r\nSyphilis\r\nCataract\r\nNecrosis\r\n"
     "Tuberculosis\r\nChronic lumbago",
     kSideEffects},
    {"Calcarea Sulphurica", "Sulphate of Lime / Plaster of Paris", "Calcarea Sulph",
     "Eczema\r\nGlandular swellings\r\nFibroids\r\nCystic tumors\r\nThick lumpy mucous "
     "discharges\r\nBurning soles of feet",
     kSideEffects},
    {"Magnesia Phosphorica", "Phosphate of Magnesia", "Magnesia Phos",
     "Spasms\r\nNeuralgic pains\r\nGoitre\r\nVertigo\r\nSleeplessness from indigestion\r\n"
     "Toothache\r\nChilliness",
     kSideEffects},
    {"Kali Phosphoricum", "Phosphate of Potassium", "Kali Phos",
     "Nervous problems\r\nProstration\r\nWeakness\r\nFatigue\r\nDepression\r\nGangarene\r\n"
     "Malignant tumor\r\nAnxiety\r\nWeakness of sight\r\nBad breath\r\nDiarrhea",
     kSideEffects},
    {"Kali Sulphuricum", "Potassium Sulphate", "Kali Sulph",
     "Inflammation\r\nRheumatic headaches\r\nDandruff\r\nEczema", kSideEffects},
}};

} // namespace modZelvane
