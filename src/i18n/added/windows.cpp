// Added terms of this area; see i18n/AddedTerms.h for the numbering.

#include "i18n/AddedTerms.h"

#include <array>

namespace i18n::data {
namespace {

// The area's terms in number order: {term, en, ru, bg, tr, de, uk, sv, nl, fr}.
constexpr std::array kRows = std::to_array<AddedTerm>({
    // The user manual is in none of the places it is looked for (the places follow).
    {272, "The user manual was not found. It is looked for here:",
     "Руководство пользователя не найдено. Оно ищется здесь:",
     "Ръководството за потребителя не е намерено. То се търси тук:",
     "Kullanım kılavuzu bulunamadı. Aranan yerler:",
     "Das Benutzerhandbuch wurde nicht gefunden. Gesucht wird hier:",
     "Посібник користувача не знайдено. Його шукають тут:",
     "Användarhandboken hittades inte. Den söks här:",
     "De gebruikershandleiding is niet gevonden. Er wordt gezocht in:",
     "Le manuel d'utilisation est introuvable. Il est cherché ici :"},
    // No browser or viewer took the file or address (it follows).
    {273, "The program could not open:", "Программе не удалось открыть:", "Програмата не успя да отвори:",
     "Program şunu açamadı:", "Das Programm konnte Folgendes nicht öffnen:", "Програмі не вдалося відкрити:",
     "Programmet kunde inte öppna:", "Het programma kon dit niet openen:", "Le programme n'a pas pu ouvrir :"},
    // The About window's legal notice, six lines; each language's lines read as one text.
    {274, "Warning!", "Внимание!", "Внимание!", "Uyarı!", "Warnung!", "Увага!", "Varning!", "Waarschuwing!",
     "Avertissement !"},
    {275, "This program is protected by copyright law", "Эта программа защищена законом об авторском праве",
     "Тази програма е защитена от закона за авторското право", "Bu program telif hakkı yasası ve uluslararası",
     "Dieses Programm ist durch das Urheberrecht", "Ця програма захищена законом про авторське право",
     "Detta program skyddas av upphovsrättslagen", "Dit programma is beschermd door het auteursrecht",
     "Ce programme est protégé par le droit d'auteur"},
    {276, "and international treaties. Unauthorised copying", "и международными договорами. Незаконное копирование",
     "и международни договори. Незаконното копиране", "anlaşmalarla korunmaktadır. Programın veya herhangi",
     "und internationale Verträge geschützt. Unerlaubtes Kopieren", "та міжнародними угодами. Незаконне копіювання",
     "och internationella avtal. Otillåten kopiering", "en internationale verdragen. Onrechtmatig kopiëren",
     "et les traités internationaux. Toute copie ou diffusion"},
    {277, "or distribution of this program or of any part of it",
     "или распространение программы или любой её части",
     "или разпространение на програмата или на част от нея",
     "bir bölümünün izinsiz kopyalanması ya da dağıtılması",
     "oder Verbreiten des Programms oder eines Teils davon",
     "або розповсюдження програми чи будь-якої її частини",
     "eller spridning av programmet eller någon del av det",
     "of verspreiden van dit programma of een deel ervan",
     "non autorisée de ce programme ou d'une partie de celui-ci"},
    {278, "may result in severe civil and criminal penalties", "влечёт гражданскую и уголовную ответственность",
     "води до гражданска и наказателна отговорност", "ağır hukuki ve cezai yaptırımlara yol açabilir",
     "kann schwere zivil- und strafrechtliche Folgen haben",
     "тягне за собою цивільну та кримінальну відповідальність",
     "kan leda till allvarliga civil- och straffrättsliga påföljder",
     "kan leiden tot zware civiele en strafrechtelijke sancties",
     "expose à de lourdes sanctions civiles et pénales"},
    {279, "and will be prosecuted to the full extent of the law.",
     "и преследуется в полном соответствии с законом.", "и се преследва в пълния обхват на закона.",
     "ve yasanın izin verdiği en geniş ölçüde kovuşturulur.", "und wird im vollen gesetzlichen Umfang verfolgt.",
     "і переслідується в повній відповідності до закону.", "och beivras i den utsträckning lagen medger.",
     "en wordt met alle wettelijke middelen vervolgd.",
     "et sera poursuivie dans toute la mesure permise par la loi."},
    // The About window's rights line.
    {280, "© 2004–2026 Tarvenix. All rights reserved.", "© 2004–2026 Tarvenix. Все права защищены.",
     "© 2004–2026 Tarvenix. Всички права запазени.", "© 2004–2026 Tarvenix. Tüm hakları saklıdır.",
     "© 2004–2026 Tarvenix. Alle Rechte vorbehalten.", "© 2004–2026 Tarvenix. Усі права захищені.",
     "© 2004–2026 Tarvenix. Alla rättigheter förbehållna.", "© 2004–2026 Tarvenix. Alle rechten voorbehouden.",
     "© 2004–2026 Tarvenix. Tous droits réservés."},
    // The welcome window and its switch in the Options window.
    {281, "Welcome Screen", "Окно приветствия", "Приветствен екран", "Karşılama ekranı", "Willkommensbildschirm",
     "Вікно привітання", "Välkomstskärm", "Welkomstscherm", "Écran d'accueil"},
    {282, "Always show this dialog", "Всегда показывать это окно", "Винаги показвай този прозорец",
     "Bu pencereyi her zaman göster", "Dieses Fenster immer anzeigen", "Завжди показувати це вікно",
     "Visa alltid den här dialogrutan", "Dit venster altijd tonen", "Toujours afficher cette fenêtre"},
    {283, "Quick Start Tutorial", "Краткое руководство", "Кратко ръководство", "Hızlı başlangıç kılavuzu",
     "Schnelleinstieg", "Короткий посібник", "Snabbstartsguide", "Snelstartgids", "Guide de démarrage rapide"},
    {284, "Documentation", "Документация", "Документация", "Belgeler", "Dokumentation", "Документація",
     "Dokumentation", "Documentatie", "Documentation"},
    {285, "Site", "Сайт", "Сайт", "Site", "Website", "Сайт", "Webbplats", "Website", "Site"},
    // The hint of the console view's tolerance buttons (the material buttons read term 57).
    {286, "Change", "Изменить", "Промени", "Değiştir", "Ändern", "Змінити", "Ändra", "Wijzigen", "Modifier"},
});

} // namespace

// Built with std::to_array, so the array's size follows the number of rows. Term 272 equals
// kTermCount, so term(272) fails the n < kTermCount test and is looked up in the added hash. The
// six rows 274 to 279 are one notice split across six terms, and each language's lines read as a
// single text only when they are shown together in number order. Slot 6 shows the English lines
// and slot 9 the Russian ones.
const std::span<const AddedTerm> kAddedWindows{kRows};

} // namespace i18n::data
