// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameCodes.h"
#include "GameHost.h"
#include "GressikEntry.h"
#include "QuadrantTable.h"
#include "RLogData.h"
#include "RandomSource.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What a quadrant's galaxy code holds.
struct QuadrantCounts {
    int GressiksHere = 0;
    int StarbasesHere = 0;
    int StarsHere = 0;
};

// The course and warp factor of a navigation order that passed the panel's checks.
struct RNavigationOrder {
    double Course = 1;
    double Warp = 0;
};

// The navigation panel's boxes when it opens: the course and warp factor last accepted.
struct RNavigationPanel {
    QString Course;
    QString Warp;
};

// What the shield control panel shows when it opens.
struct RShieldPanel {
    QString EnergyAvailable; // the panel's label
    QString Units;           // the box: the shield energy now, in whole units
};

// What a click on a sector of the sector view offers: the panel to open and the course
// and warp factor to fill in (no warp factor for the torpedo panel).
struct RSectorOrder {
    RCommandButton Panel = RCommandButton::Nav;
    QString Course;
    QString Warp;
};

// What the library computer's pages show when its panel opens.
struct RLibraryComputerPages {
    QString StatusReport;           // the STA page
    QStringList TorpedoRows;        // the TOR page: one row per live enemy ship, in slot order
    QString NoEnemiesReport;        // the TOR page when there are no rows; empty otherwise
    QString StarbaseNavigation;     // the BAS page
    bool StarbaseCanAccept = false; // whether the BAS page offers its "ACC"
};

// The one game object: the galaxy, the quadrant the ship is in, the ship, the enemy
// ships in view, the devices, the captain's log of the current mission and the
// career counters. The window reads and writes its fields directly.
class RQuorvex {
public:
    RQuorvex(RTextScreen* messageScreen, RGameHost& host, RRandomSource& random);
    ~RQuorvex();
    RQuorvex(const RQuorvex&) = delete;
    RQuorvex& operator=(const RQuorvex&) = delete;

    RTextScreen* MessageScreen;
    QString BlankMapPart;
    // Rows 1-3, 4-6 and 7-8 of the quadrant, 3 characters a sector.
    std::array<QString, 3> SectorMap;
    QString RegionNames;
    QString QuadrantName;
    QString RomanNumerals;
    // Quadrant codes: enemies x 100 + starbases x 10 + stars.
    QuadrantTable<int> Galaxy{};
    // The computer's memory of the quadrants seen; 0 = never recorded.
    QuadrantTable<int> GalaxyRecord{};
    // Row step and column step of the whole courses 1 to 9.
    std::array<std::array<double, 2>, 9> CourseVectors{};
    std::array<GressikEntry, 3> Gressiks{};
    QString SeparatorLine;
    QString Condition;
    QString DeviceNames;
    QString MapSeparatorLine;
    double RepairTimeExtra = 0;
    int Step = Steps::NewMission;
    double Stardate = 0;
    double StartStardate = 0;
    double MissionLength = 0;
    int Docked = 0;
    double InitialEnergy = 0;
    double Energy = 0;
    int Torpedoes = 0;
    int InitialTorpedoes = 0;
    double GressikEnergy = 0;
    double Shields = 0;
    int SectorRow = 0, SectorCol = 0;
    int QuadrantRow = 0, QuadrantCol = 0;
    // By device (one of Devices): negative while damaged.
    std::array<double, Devices::Count> DeviceDamage{};
    int StarbasesLeft = 0;
    int GressiksLeft = 0;
    int GressiksAtStart = 0;
    int StarbaseRow = 0, StarbaseCol = 0;
    // What the sector view draws, one of SectorContents.
    QuadrantTable<int> SectorCodes{};
    RColour ConditionColour = Colours::White;
    QStringList GalaxyMapList;
    QList<RLogData> Log;
    QString AcceptedCourse;
    QString AcceptedWarp;
    int MissionsPlayed = 0;
    int BestRating = 0;
    int MissionsWon = 0;
    int GoldMedals = 0;
    int SilverMedals = 0;
    int BronzeMedals = 0;
    int RatingTotal = 0;
    int Rating = 0;
    QString DocumentsFolder;

    RGameHost& Host;

    // Game text: logged under the current stardate, and printed on the message screen when shown.
    void Report(const QString& text, RColour colour, bool highlight, bool show);

    // The sector map.
    void InsertAtSector(int row, int col, const QString& symbol);
    bool SectorHolds(int row, int col, const QString& symbol) const;
    std::pair<int, int> FindEmptySector();
    void SetSectorCode(int i, int j, const QString& symbol);

    void MakeQuadrantName(int row, int col, bool withoutNumeral);
    QuadrantCounts QuadrantContents() const;
    double GressikDistance(int i) const;
    QString DeviceName(int i) const;

    // A crew member's report with his portrait: logged, or shown on the message screen only.
    void CrewReport(int crew, const QString& line1, const QString& line2, const QString& line3,
                    bool logged);

    // The mission flow.
    void NewMission();
    int RunMissionFlow();
    // Reports the ending, rates a win, counts the mission in the career and returns the
    // window to its between-missions state. Step stays as it came.
    void EndMission();
    // The hidden "Debug" button: the mission is won on the spot.
    void Debug();
    // The player leaves the mission while it waits for a command: the window returns to its
    // between-missions state and the career stays as it was.
    void AbandonMission();
    // Empties the sector view, or fills it, the alert line and the status screen with the
    // instructions' sample quadrant.
    void ShowSampleScan(bool withSample);

    // The "Enter" handlers' common tail: the mission end after a lost or won mission,
    // else the rest of the turn.
    void FinishCommand();

    // The command panels. Opening one fills it from the game; its "Enter" checks the typed
    // text, closes the panel, runs the command and finishes the turn. An "Enter" does
    // nothing unless the game waits for a command and the panel's button is enabled; each
    // returns whether its command ran.
    bool CommandEnabled(RCommandButton button) const;
    RNavigationPanel OpenNavigationPanel();
    RShieldPanel ShieldPanel() const;
    QString PhaserPanel() const;
    QString OpenTorpedoPanel();
    bool NavigationEnter(const QString& courseText, const QString& warpText);
    bool ShieldEnter(const QString& typed);
    bool PhaserEnter(const QString& typed);
    bool TorpedoEnter(const QString& typed);

    // Warp navigation. The input check refuses with a crew report and changes nothing else.
    std::optional<RNavigationOrder> NavigationCommandInput(const QString& courseText,
                                                           const QString& warpText);
    void Navigate(double course, double warp);
    // Finishes a move that stepped out of the quadrant; lastFreeSector is the last free
    // sector the steps passed, where the ship stays if the perimeter holds it in its own
    // quadrant on an occupied sector.
    int LeaveQuadrant(int startRow, int startCol, int distance, double rowStep, double colStep,
                      int startQuadrantRow, int startQuadrantCol,
                      std::pair<int, int> lastFreeSector);
    void ManeuverEnergy(int distance);

    // The enemy ships of the quadrant fire at the ship.
    void GressiksFire();

    // Phasers. The PHA button opens the panel only when there is an enemy to fire at,
    // and the panel ignores a number it cannot fire without a word.
    bool PhaserPanelOpens();
    std::optional<double> PhaserCommandInput(const QString& typed) const;
    void FirePhasers(double units);

    // Photon torpedoes. The input check refuses a course with the navigator's report.
    std::optional<double> TorpedoCommandInput(const QString& typed);
    void FireTorpedo(double course);

    // The scans and the galactic record.
    void ShortRangeScan(int dockingTest);
    void LongRangeScan();
    void WriteGalaxyMap(bool record);
    void ShowGalacticRecord();
    // A quadrant's code in the scans: the ship's quadrant cyan, enemies red, a starbase
    // green, else white.
    static RColour QuadrantCodeColour(int code, bool shipsQuadrant);

    // Shields and damage control.
    std::optional<double> ShieldCommandInput(const QString& typed) const;
    void SetShields(double units);
    void DamageReport();
    int OfferRepairs();

    // The library computer. None of it takes time, draws enemy fire or enters the log.
    QString StatusReportText() const;
    int TorpedoData(std::array<double, 3>& directions, std::array<double, 3>& distances) const;
    static void DirectionAndDistance(double toRow, double toCol, double fromRow, double fromCol,
                                     double& direction, double& distance);
    static double LargerMagnitude(double a, double b);
    // The BAS page's text, and whether it has a course to accept.
    std::pair<QString, bool> StarbaseNavigationData() const;
    // The NAV page's text for a final quadrant; also accepts its course and warp factor.
    QString GalacticNavigationData(int row, int col);
    RLibraryComputerPages LibraryComputerPages() const;
    // The "ACC" buttons: a torpedo-data row, the BAS page, and the NAV page with the
    // final quadrant as typed (returns the NAV page's new text).
    void AcceptTorpedoRow(const QString& row);
    void AcceptStarbaseCourse(const QString& starbaseNavigation);
    QString AcceptGalacticCourse(const QString& rowText, const QString& colText);
    // A click on the sector at row and col (1 to 8) while the game waits for a command: a
    // torpedo at an enemy ship, or a move there, stopping beside anything that stands there,
    // with courses as the library computer computes them. None for the ship's own sector, a
    // thing beside the ship that no torpedo can reach, or a disabled command. Takes no time
    // and draws nothing.
    std::optional<RSectorOrder> SectorOrder(int row, int col) const;

    // The mission as bytes, while it waits for a command (empty otherwise): every field the
    // next commands depend on, the random source and what the window shows.
    QByteArray SavedMission() const;
    // Puts a saved mission back and shows it on the host as it was, ready for the next
    // command, without a draw. Returns empty text, or why the bytes are refused; a refused
    // save changes nothing.
    QString ResumeSavedMission(const QByteArray& bytes);

    // Names, once, every field of a mission that lasts from one command to the next, in the
    // saved mission's order, each with the values it may hold. Game is RQuorvex or its const.
    template <class Game, class Fields> static void VisitMission(Game& game, Fields& fields);

private:
    RRandomSource& Randomness;
    // The command buttons as the game last set them, in the order NAV, SHE, PHA, TOR, COM.
    std::array<bool, 5> CommandButtonsEnabled{};

    void EnableCommand(RCommandButton button, bool enabled);
    bool AcceptsCommand(RCommandButton button) const;
    template <typename Check, typename Command>
    bool Enter(RCommandButton button, Check check, Command command);

    double Random() { return Randomness.Next(); }
    int RandomSector() { return static_cast<int>(Random() * 8) + 1; }
    bool PastDeadline() const { return Stardate > StartStardate + MissionLength; }

    void SetUpMission();
    void GenerateGalaxy();
    void ReportOrders();
    void EnterQuadrant();
    void LongRangeScanAndRecord();
    void UpdateButtonsAndTestStranded();
    void ReportCondition(int gressiksHere);
    void LogSectorScan();
    QString StatusText(int row) const;
    void ShowShortStatus();
    std::optional<int> RecordForScan(int row, int col);
    RColour RecordCellColour(int row, int col, int code) const;
    void ShowDamageReport();
    std::optional<double> TypedCourse(const QString& typed) const;
    std::pair<double, double> CourseStep(double course) const;
    void RepairInFlight(double warp);
    void RandomDeviceEvent();
    void ShowExplosion(int row, int col);
    void ReturnBetweenMissions();
};
