// Added terms of this area; see i18n/AddedTerms.h for the numbering.

#include "i18n/AddedTerms.h"

#include <array>

namespace i18n::data {
namespace {

// The area's terms in number order: {term, en, ru, bg, tr, de, uk, sv, nl, fr}.
constexpr std::array<AddedTerm, 8> kRows{{
    {350,
     "The catalog server cannot be reached. Check that it is running and that this computer can reach it, then repeat the action.",
     "Сервер каталога недоступен. Проверьте, что он запущен и доступен с этого компьютера, и повторите действие.",
     "Сървърът на каталога е недостъпен. Проверете дали работи и дали е достъпен от този компютър, после повторете действието.",
     "Katalog sunucusuna ulaşılamıyor. Sunucunun çalıştığını ve bu bilgisayardan erişilebildiğini kontrol edip işlemi tekrarlayın.",
     "Der Katalogserver ist nicht erreichbar. Prüfen Sie, ob er läuft und von diesem Computer aus erreichbar ist, und wiederholen Sie den Vorgang.",
     "Сервер каталогу недоступний. Перевірте, що він запущений і доступний з цього комп'ютера, і повторіть дію.",
     "Katalogservern går inte att nå. Kontrollera att den är igång och nåbar från den här datorn och upprepa sedan åtgärden.",
     "De catalogusserver is niet bereikbaar. Controleer of hij draait en vanaf deze computer bereikbaar is en herhaal daarna de handeling.",
     "Le serveur du catalogue est injoignable. Vérifiez qu'il est démarré et accessible depuis cet ordinateur, puis répétez l'opération."},
    {351,
     "The catalog server did not answer within %1 seconds, so the request was stopped. The program connects again with your next action.",
     "Сервер каталога не ответил за %1 с, запрос прерван. Программа подключится заново при следующем действии.",
     "Сървърът на каталога не отговори за %1 s и заявката беше прекъсната. Програмата ще се свърже отново при следващото действие.",
     "Katalog sunucusu %1 saniye içinde yanıt vermedi, istek durduruldu. Program bir sonraki işleminizde yeniden bağlanacak.",
     "Der Katalogserver hat nicht innerhalb von %1 Sekunden geantwortet; die Anfrage wurde abgebrochen. Das Programm verbindet sich bei Ihrer nächsten Aktion neu.",
     "Сервер каталогу не відповів за %1 с, запит перервано. Програма підключиться знову під час наступної дії.",
     "Katalogservern svarade inte inom %1 sekunder, så begäran avbröts. Programmet ansluter igen vid din nästa åtgärd.",
     "De catalogusserver antwoordde niet binnen %1 seconden; het verzoek is afgebroken. Het programma maakt bij uw volgende handeling opnieuw verbinding.",
     "Le serveur du catalogue n'a pas répondu en %1 secondes ; la requête a été interrompue. Le programme se reconnectera à votre prochaine action."},
    {352,
     "The connection was lost while the change was being saved; it is not known whether the server kept it. Look at the list before saving again.",
     "Соединение прервалось во время сохранения; неизвестно, принял ли сервер изменение. Проверьте список, прежде чем сохранять снова.",
     "Връзката прекъсна по време на записа; не е известно дали сървърът е приел промяната. Проверете списъка, преди да запишете отново.",
     "Değişiklik kaydedilirken bağlantı koptu; sunucunun değişikliği alıp almadığı bilinmiyor. Yeniden kaydetmeden önce listeye bakın.",
     "Die Verbindung ist beim Speichern abgebrochen; ob der Server die Änderung übernommen hat, ist unbekannt. Prüfen Sie die Liste, bevor Sie erneut speichern.",
     "З'єднання обірвалося під час збереження; невідомо, чи прийняв сервер зміну. Перевірте список, перш ніж зберігати знову.",
     "Anslutningen bröts medan ändringen sparades; det är okänt om servern behöll den. Titta i listan innan du sparar igen.",
     "De verbinding viel weg tijdens het opslaan; het is niet bekend of de server de wijziging heeft bewaard. Bekijk de lijst voordat u opnieuw opslaat.",
     "La connexion a été perdue pendant l'enregistrement ; on ne sait pas si le serveur a conservé la modification. Vérifiez la liste avant d'enregistrer à nouveau."},
    {353, "Catalogs tried:", "Проверенные каталоги:", "Опитани каталози:", "Denenen kataloglar:", "Versuchte Kataloge:",
     "Перевірені каталоги:", "Provade kataloger:", "Geprobeerde catalogi:", "Catalogues essayés :"},
    {354, "Catalog %1 on server %2", "Каталог %1 на сервере %2", "Каталог %1 на сървър %2", "%2 sunucusundaki %1 kataloğu",
     "Katalog %1 auf Server %2", "Каталог %1 на сервері %2", "Katalog %1 på servern %2", "Catalogus %1 op server %2",
     "Catalogue %1 sur le serveur %2"},
    {355, "Local catalog %1", "Локальный каталог %1", "Локален каталог %1", "Yerel katalog %1", "Lokaler Katalog %1",
     "Локальний каталог %1", "Lokal katalog %1", "Lokale catalogus %1", "Catalogue local %1"},
    {356, "the server did not answer within %1 seconds", "сервер не ответил за %1 с", "сървърът не отговори за %1 s",
     "sunucu %1 saniye içinde yanıt vermedi", "der Server hat nicht innerhalb von %1 Sekunden geantwortet",
     "сервер не відповів за %1 с", "servern svarade inte inom %1 sekunder", "de server antwoordde niet binnen %1 seconden",
     "le serveur n'a pas répondu en %1 secondes"},
    {357,
     "The server catalog %1 could not be reached (%2). The program works instead with: %3; changes made here are not seen by the workstations that use the server catalog.",
     "Каталог на сервере %1 недоступен (%2). Программа работает вместо него с каталогом: %3; сделанные здесь изменения не видны рабочим местам, которые используют каталог на сервере.",
     "Каталогът на сървъра %1 е недостъпен (%2). Програмата работи с каталога: %3; промените тук не се виждат от работните места, които ползват каталога на сървъра.",
     "Sunucu kataloğu %1 erişilemedi (%2). Program bunun yerine şununla çalışıyor: %3; burada yapılan değişiklikleri sunucu kataloğunu kullanan iş istasyonları görmez.",
     "Der Serverkatalog %1 war nicht erreichbar (%2). Das Programm arbeitet stattdessen mit: %3; Änderungen hier sehen die Arbeitsplätze nicht, die den Serverkatalog nutzen.",
     "Каталог на сервері %1 недоступний (%2). Програма працює з каталогом: %3; зміни, зроблені тут, не бачать робочі місця, що використовують каталог на сервері.",
     "Serverkatalogen %1 gick inte att nå (%2). Programmet arbetar i stället med: %3; ändringar här syns inte för arbetsplatser som använder serverkatalogen.",
     "De servercatalogus %1 was niet bereikbaar (%2). Het programma werkt in plaats daarvan met: %3; wijzigingen hier zijn niet zichtbaar voor werkplekken die de servercatalogus gebruiken.",
     "Le catalogue du serveur %1 est injoignable (%2). Le programme utilise à la place : %3 ; les modifications faites ici ne sont pas vues par les postes qui utilisent le catalogue du serveur."},
}};

} // namespace

// Exposes the eight rows as a span over the file's constant array. buildAdded copies them into a
// hash keyed by term number, so a number repeated in any area keeps only the row read last, in
// addedAreas order. Slots 6 and 9 read the en and ru texts: term(351, 6) returns the English
// sentence. If the placeholders are filled with QString::arg, their numbers, not their positions,
// decide what goes where. In the Turkish text of 354, %2 comes before %1, yet %2 still takes the
// second value. Term 357 needs three values.
const std::span<const AddedTerm> kAddedFaults{kRows};

} // namespace i18n::data
