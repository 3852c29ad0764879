// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SideScreens.h"
#include "TForm1.h"

#include <iterator>
#include <vector>

namespace {

constexpr RColour Body = Colours::SkyBlue;
constexpr RColour Heading = Colours::Teal;
constexpr RColour Silver = Colours::Silver;

// One write of a page: a line, or a text that the next write continues on its row.
struct PageWrite {
    const char* Text;
    RColour Colour;
    bool EndsLine;
};

constexpr PageWrite Line(const char* text, RColour colour = Body) {
    return {text, colour, true};
}

constexpr PageWrite Text(const char* text, RColour colour) {
    return {text, colour, false};
}

const std::vector<PageWrite> Pages[] = {
    // The galaxy and the mission.
    {
        Line(" THE GALAXY IS DIVIDED INTO AN 8 X 8 QUADRANT GRID,"),
        Line("AND EACH QUADRANT IS FURTHER DIVIDED INTO AN 8 X 8"),
        Line("SECTOR GRID."),
        Line(""),
        Line(" YOU WILL BE ASSIGNED A STARTING POINT SOMEWHERE IN THE"),
        Line("GALAXY TO BEGIN A TOUR OF DUTY AS COMMANDER OF THE"),
        Line("STARSHIP 'ORVANTE';"),
        Line(""),
        Text("YOUR MISSION:", Heading),
        Line(" TO SEEK AND DESTROY THE FLEET OF GRESSIK"),
        Line("WARSHIPS WHICH ARE MENACING THE UNITED VELLACROD OF"),
        Line("PLANETS."),
    },
    // The long-range scan beside it.
    {
        Line("LONG RANGE SENSOR PANEL (LEFT ABOVE):", Heading),
        Line("  SHOWS CONDITIONS IN SPACE FOR ONE QUADRANT ON EACH"),
        Line("  SIDE OF THE ORVANTE (WHICH IS IN THE MIDDLE OF THE"),
        Line("  SCAN)."),
        Line("  THE SCAN IS CODED IN THE FORM '###', WHERE THE UNITS"),
        Line("  DIGIT IS THE NUMBER OF STARS, TENS DIGIT IS THE"),
        Line("  NUMBER OF STARBASES, AND HUNDREDS DIGIT IS THE NUMBER"),
        Line("  OF GRESSIKS."),
        Line("   EXAMPLE --  207 = 2 GRESSIKS, NO STARBASES, 7 STARS."),
    },
    // The damage report beside it.
    {
        Line("DAMAGE INDICATOR (LEFT MIDDLE):", Heading),
        Line("  GIVES STATE OF REPAIR OF ALL DEVICES, WHERE A"),
        Line("  NEGATIVE 'STATE OF REPAIR' SHOWS THAT THE DEVICE IS"),
        Line("  TEMPORARILY DAMAGED."),
    },
    // The sample quadrant beside it. The letters a to l are the font's pictures of the ship,
    // an enemy, a starbase and a star.
    {
        Line("SHORT RANGE SENSOR PANEL (CENTER AND RIGHT ABOVE):", Heading),
        Line("  SHOWS YOU A SCAN OF YOUR PRESENT QUADRANT."),
        Line("  SYMBOLOGY ON YOUR SENSOR SCREEN IS AS FOLLOWS:"),
        Text("      abc", Silver),
        Line(" = YOUR STARSHIP'S POSITION"),
        Text("      def", Silver),
        Line(" = GRESSIK BATTLE CRUISER"),
        Text("      ghi", Silver),
        Line(" = STARBASE (REFUEL/REPAIR/RE-ARM HERE!)"),
        Text("      jkl", Silver),
        Line(" = STAR"),
        Line("  A CONDENSED 'STATUS REPORT' WILL ALSO BE PRESENTED."),
    },
    // The commands: NAV, with its compass of courses.
    {
        Line(" YOU HAVE THE FOLLOWING COMMANDS AVAILABLE TO YOU AS"),
        Line("CAPTAIN OF THE STARSHIP:"),
        Line(""),
        Text("'NAV' COMMAND", Heading),
        Line(" = WARP ENGINE CONTROL"),
        Line("  COURSE IS IN A CIRCULAR NUMERICAL       4  3  2"),
        Line("  VECTOR ARRANGEMENT AS SHOWN.             . . ."),
        Line("  INTEGER AND REAL VALUES MAY BE            ..."),
        Line("  USED. (THUS, COURSE 1.5 IS HALF-       5 ----- 1"),
        Line("  WAY BETWEEN 1 AND 2.)                     ..."),
        Line("                                           . . ."),
        Line("  VALUES MAY APPROACH 9.0, WHICH          6  7  8"),
        Line("  ITSELF IS EQUIVALENT TO 1.0."),
        Line("                                          COURSE"),
        Line(" ONE WARP FACTOR IS THE SIZE OF"),
        Line(" ONE QUADRANT.  THERFORE, TO GET"),
        Line(" FROM QUADRANT 6,5 TO 5,5, YOU WOULD"),
        Line(" USE COURSE 3, WARP FACTOR 1."),
    },
    // The commands SHE, PHA and TOR.
    {
        Text("'SHE' COMMAND", Heading),
        Line(" = SHIELD CONTROL"),
        Line("  DEFINES NUMBER OF ENERGY UNITS TO BE ASSIGNED TO"),
        Line("  SHIELDS. ENERGY IS TAKEN FROM TOTAL SHIP'S ENERGY."),
        Line("  NOTE THAT THE TOTAL ENERGY INCLUDES SHIELD ENERGY."),
        Line(""),
        Text("'PHA' COMMAND", Heading),
        Line(" = PHASER CONTROL"),
        Line("  ALLOWS YOU TO DESTROY THE GRESSIK BATTLE CRUISERS BY"),
        Line("  ZAPPING THEM WITH SUITABLY LARGE UNITS OF ENERGY TO"),
        Line("  DEPLETE THEIR SHIELD POWER.  (REMEMBER, GRESSIKS HAVE"),
        Line("  PHASERS, TOO!)"),
        Line(""),
        Text("'TOR' COMMAND", Heading),
        Line(" = PHOTON TORPEDO CONTROL"),
        Line("  TORPEDO COURSE IS THE SAME AS USED IN WARP ENGINE"),
        Line("  CONTROL. IF YOU HIT THE GRESSIK VESSEL, HE IS"),
        Line("  DESTROYED AND CANNOT FIRE BACK AT YOU. IF YOU MISS,"),
        Line("  YOU ARE SUBJECT TO HIS PHASER FIRE."),
        Line("   NOTE: THE LIBRARY-COMPUTER ('COM' COMMAND) HAS AN"),
        Line("    OPTION TO COMPUTE TORPEDO TRAJECTORY FOR YOU."),
    },
    // The library computer.
    {
        Text("'COM' COMMAND", Heading),
        Line(" = LIBRARY-COMPUTER"),
        Line("  THE LIBRARY-COMPUTER CONTAINS FIVE OPTIONS:"),
        Line("  'GAL' OPTION = CUMULATIVE GALACTIC RECORD"),
        Line("       WHICH SHOWS COMPUTER MEMORY OF THE RESULTS OF"),
        Line("       ALL PREVIOUS LONG RANGE SENSOR SCANS."),
        Line("  'STA' OPTION = STATUS REPORT"),
        Line("       WHICH SHOWS THE NUMBER OF GRESSIKS, STARDATES,"),
        Line("       AND STARBASES REMAINING IN THE GAME."),
        Line("  'TOR' OPTION = PHOTON TORPEDO DATA"),
        Line("       WHICH GIVES DIRECTIONS AND DISTANCE FROM THE"),
        Line("       ORVANTE TO ALL GRESSIKS IN YOUR QUADRANT."),
        Line("  'BAS' OPTION = STARBASE NAV DATA"),
        Line("       WHICH GIVES DIRECTION AND DISTANCE TO ANY"),
        Line("       STARBASE WITHIN YOUR QUADRANT."),
        Line("  'NAV' OPTION = DIRECTION/DISTANCE CALCULATOR"),
        Line("       WHICH ALLOWS YOU TO CALCULATE DIRECTION AND"),
        Line("       DISTANCE TO NAVIGATE FINAL QUADRANT."),
        Line(""),
        Text("----------------- END OF INSTRUCTIONS -----------------", Colours::Yellow),
    },
};

enum WalkthroughPage {
    GalaxyPage,
    LongRangePage,
    DamagePage,
    SectorPanelPage,
    NavigationPage,
    WeaponsPage,
    ComputerPage
};
static_assert(std::size(Pages) == ComputerPage + 1);

// The sample long-range scan: quadrants 2 to 4 down and 4 to 6 across, the ship in 3,5.
constexpr int SampleRow = 3;
constexpr int SampleCol = 5;
const RLongRangeCodes SampleCodes = {{{5, 4, 107}, {10, 113, 8}, {4, 305, 1}}};

void ShowSampleLongRangeScan(RTextScreen& screen) {
    WriteLongRangeScan(screen, SampleRow, SampleCol, SampleCodes,
                       RLongRangeColons::BeforeFirstCell);
}

// One device damaged, one a little above the mark.
constexpr std::array<double, Devices::Count> SampleDamage = [] {
    std::array<double, Devices::Count> damage{};
    damage[Devices::LongRangeSensors] = -0.234;
    damage[Devices::ShieldControl] = 0.082;
    return damage;
}();

// The game learns its device names only when a mission is set up, and the walkthrough
// runs before that: the sample takes them from the table the set-up uses.
void ShowSampleDamageReport(RTextScreen& screen) {
    std::array<QString, Devices::Count> names;
    for (int i = 0; i < Devices::Count; ++i)
        names[i] = Devices::Names[i].toString();
    WriteLines(screen, DamageReportLines(names, SampleDamage));
}

// Each page that explains a display fills it with its sample and empties the one before.
void ShowSampleDisplays(TForm1& form, int page) {
    switch (page) {
    case LongRangePage:
        ShowSampleLongRangeScan(*form.LongRangeScreen);
        break;
    case DamagePage:
        form.LongRangeScreen->ClearScreen();
        ShowSampleDamageReport(*form.DamageScreen);
        break;
    case SectorPanelPage:
        form.DamageScreen->ClearScreen();
        form.Game->ShowSampleScan(true);
        break;
    case NavigationPage:
        form.AlertScreen->ClearScreen();
        form.StatusScreen->ClearScreen();
        form.Game->ShowSampleScan(false);
        break;
    default:
        break;
    }
}

} // namespace

void TForm1::Button6Click() {
    const int page = InstructionPage++;
    ShowSampleDisplays(*this, page);
    MessageScreen->ClearScreen();
    for (const PageWrite& write : Pages[page]) {
        const QString text = QLatin1String(write.Text);
        if (write.EndsLine)
            MessageScreen->WriteLine(text, write.Colour);
        else
            MessageScreen->WriteText(text, write.Colour);
    }
    // A button's new caption would set its key to the caption's mnemonic, none: F1 stays.
    const QKeySequence key = Button6->shortcut();
    if (page == ComputerPage) {
        InstructionPage = 0;
        Button6->setText(QStringLiteral("Explain Instructions"));
    } else {
        Button6->setText(QStringLiteral("Continue"));
    }
    Button6->setShortcut(key);
}
