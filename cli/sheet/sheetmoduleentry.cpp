// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet module: the chord sheet's painter and the QGuiApplication its fonts need, behind one C
// entry point, which tonvista-cli loads only when it is asked for a sheet (sheetModule()).
#include "chords/qt/chordsheetpainter.h"
#include "cli/sheet/sheetmodule.h"

#include <QGuiApplication>

namespace tonvista::cli {

namespace {

class PaintedSheets final : public SheetModule {
public:
    int runInGuiApplication(int& argc, char** argv, const std::function<int()>& body) override
    {
        // The sheet is drawn off screen: no display is needed or opened.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication app(argc, argv);
        return body();
    }

    utils::Result<QByteArray> drawSheet(const chords::ChordSheet& sheet, SheetFormat format) override
    {
        // Text on a page needs Qt's fonts, which only a QGuiApplication has.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            return utils::Failure{utils::ReasonCode::SheetWithoutFonts};
        switch (format) {
        case SheetFormat::Pdf:
            return chords::sheetPdf(sheet);
        case SheetFormat::Svg:
            return chords::sheetSvg(sheet);
        case SheetFormat::Png:
            break;
        }
        QByteArray png = chords::sheetPng(sheet);
        if (png.isEmpty())
            return utils::Failure{utils::Reason(utils::ReasonCode::PngTooManyPages, chords::kMaxPngPages)};
        return png;
    }
};

} // namespace

} // namespace tonvista::cli

extern "C" Q_DECL_EXPORT tonvista::cli::SheetModule* tonvista_sheet_module()
{
    static tonvista::cli::PaintedSheets sheets;
    return &sheets;
}
