// Edit > Reorder like a reference: the reference file, the two choices, and the report.

#include "main_window.h"
#include "main_window_support.h"

#include "edit/reference_order.h"

#include <QFileInfo>
#include <QStringList>

namespace bv3::editor {

namespace {

QString reorderReportText(const edit::ReorderReport& report, const ReorderChoice& choice) {
    const auto n = [](std::size_t count) { return static_cast<int>(count); };
    QStringList lines;
    QString matched = QObject::tr("%n service(s) matched the reference", nullptr, n(report.matched));
    if (report.matchedRenamed > 0) {
        matched += QObject::tr(" (%1 renamed, matched by their numbers)").arg(report.matchedRenamed);
    }
    lines << matched + '.';
    if (choice.dropUnmatched) {
        lines << QObject::tr("%n service(s) it does not have removed.", nullptr, n(report.dropped));
    } else {
        lines << QObject::tr("%n service(s) it does not have kept after the matched ones.", nullptr, n(report.unmatched));
    }
    lines << QObject::tr("%n service(s) of the reference not in this list.", nullptr, n(report.referenceUnmatched));
    if (report.numbersTaken > 0) {
        lines << QObject::tr("%n channel number(s) taken from the reference.", nullptr, n(report.numbersTaken));
    }
    if (choice.carryFavourites) {
        lines << QObject::tr("Favourites: %n entry(s) carried over, %1 left out (their service did not match).", nullptr,
                             n(report.favouritesCarried))
                     .arg(report.favouritesLeftOut);
    }
    return lines.join('\n');
}

}  // namespace

void MainWindow::reorderLikeReference() {
    if (!controller_.hasDocument()) {
        return;
    }
    const QString path = prompts_->openFileName(tr("Reference list"), QFileInfo(path_).absolutePath(),
                                                tr("Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    auto reference = load(path, std::nullopt);
    if (!reference) {
        return;
    }
    const auto choice = prompts_->askReorder(QFileInfo(path).fileName(), ReorderChoice{});
    if (!choice) {
        return;
    }
    edit::ReorderReport report;
    edit::ReorderOptions options;
    options.dropUnmatched = choice->dropUnmatched;
    options.carryFavourites = choice->carryFavourites;
    options.referenceModel = reference->modelCode();
    if (apply([&](edit::ChannelList& list) { report = edit::reorderByReference(list, reference->database(), options); },
              false)) {
        prompts_->showInformation(tr("Reorder like a reference"), reorderReportText(report, *choice));
    }
}

}  // namespace bv3::editor
