#pragma once
// Whether a material or a fittings producer is still used somewhere in the
// catalog. The lists join every reference with inner joins, so deleting a
// material that another row still points to would make that row vanish from
// its list while it stays in the table: such a delete must be refused.

#include <QString>

#include <optional>

class TDataMod;

namespace refcheck {

// The reasons why the material cannot go, each followed by "," and the later
// hit first; empty when nothing refers to it. No value when a check could not
// run (the data module has told the user why): the material is then not free.
//
// The mode says which category is being deleted: "DIAPAZON_OTKR" skips the
// opening-range check (a fitting, whose ranges go with it); "UPLOTNENIE",
// "SHURUP", "USILITEL", "SHTAPIK" and "KAPELNIC" name the kind of part it is,
// and a profile using it is reported with the profiles' text; "DOP_MAT" (a
// mullion) and "ALL" any other material. Every other row that refers to it is
// named by that row's category ("In addition to Threshold").
std::optional<QString> check_material_use(TDataMod& data, const QString& mode, qint64 key);

// "The hardware is used" while some fitting belongs to the producer; empty
// when none does; no value when the check could not run.
std::optional<QString> check_producer_use(TDataMod& data, qint64 key);

// The reason text for a place that the catalog itself found still referring to a
// material when a delete ran (catalogrule::Refusal::place of an InUse refusal): "DOP_MAT",
// "DIAPAZON_OTKR", "CONSOLE" or "MATERIAL <category>", worded as the checks above word it.
QString placeText(const QString& place);

} // namespace refcheck
