#include "RQuorvex.h"
#include "TextFormat.h"

namespace {

struct SampleSector {
    int Row;
    int Col;
    const char16_t* Symbol;
};

// The instructions' sample quadrant, rows and columns counted from 1.
constexpr SampleSector SampleQuadrant[] = {
    {3, 2, u"<*>"}, {5, 5, u">!<"}, {7, 8, u" * "}, {7, 3, u" * "},
    {4, 4, u" * "}, {5, 2, u" * "}, {7, 6, u"+++"}, {6, 3, u"+++"},
};

// Gives the ship's glow in the sample the brightness of these shields.
constexpr double SampleShields = 1200;

} // namespace

void RQuorvex::ShowSampleScan(bool withSample) {
    Host.SetSectorViewShown(false);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            SetSectorCode(i, j, QStringLiteral("   "));

    if (withSample) {
        Host.Screen(RScreen::Alert)
            .WriteText(QStringLiteral(" COMBAT AREA    CONDITION RED"), Colours::Red);
        RTextScreen& status = Host.Screen(RScreen::Status);
        status.Activate();
        for (const SampleSector& sector : SampleQuadrant)
            SetSectorCode(sector.Row - 1, sector.Col - 1, QString::fromUtf16(sector.Symbol));
        status.WriteLine(QStringLiteral("CAPELLA I"), Colours::White);
        status.WriteLine(Fmt("STARDATE     %6.1f", 2300.0), Colours::White);
        status.WriteText(QStringLiteral("CONDITION    "), Colours::White);
        status.WriteLine(QStringLiteral(" *RED*"), Colours::Red);
        status.WriteLine(Fmt("QUADRANT      (%d,%d)", 3, 5), Colours::White);
        status.WriteLine(Fmt("SECTOR        (%d,%d)", 3, 2), Colours::White);
        status.WriteLine(Fmt("TOTAL ENERGY %6.1f", 2980.0), Colours::White);
        status.WriteLine(Fmt("TORPEDOES    %6d", 7), Colours::White);
        status.WriteLine(Fmt("SHIELDS      %6.1f", SampleShields), Colours::White);
        Shields = SampleShields;
    }

    Host.SetSectorViewShown(true);
    Host.ActivateSectorView();
}
