-- What keeps one catalog whole while several workstations (and the other programs of the suite)
-- change it at the same time. The five tables stay as they are; this adds two name tables,
-- three exceptions, two procedures and triggers:
--
--   * A row may only refer to a material (or a fitting to a producer) that exists. The trigger
--     that writes a new reference locks the referred row (SELECT ... WITH LOCK) inside the
--     writing transaction, and deleting a material or producer that is still referred to is
--     refused. A delete and a new reference to the same row therefore conflict on that row's
--     lock: whichever commits second fails, and no row is ever left pointing at nothing.
--   * One name, one material: MATERIAL_NAME holds every name in use with the material that owns
--     it, under a primary key (PROIZVODIT_NAME does the same for fittings producers). Two
--     transactions that add the same name meet on that key even before either commits, so
--     only one of them can succeed. A catalog that already holds
--     duplicate names keeps them: the name stays with the smallest key, as the editors' name
--     check has it, and only new duplicates are refused.
--
-- Which columns refer to materials depends on the category of the row: the same columns hold
-- codes (a sash's type, a drip sill's kind of calculation, a cost item's basis and kind) in
-- other categories. The places below are the ones the delete dialog's checks look at.
--
-- A session that loads rows in an order of its own (a data import, a test putting an old
-- catalog's state together) may set the context variable USER_SESSION CATALOG_LOAD to '1': its
-- rows are then taken as they are, references and names unchecked, and only MATERIAL_NAME is
-- kept up to date.
--
-- The script can run any number of times on a catalog (scripts/upgrade-catalog): it creates
-- what is missing, replaces the procedures and triggers, and rebuilds MATERIAL_NAME from
-- MATERIAL. It changes no row of the five tables.

set sql dialect 3;
set autoddl on;

set term ^;

execute block as
begin
  if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'MATERIAL_NAME')) then
    execute statement 'create table MATERIAL_NAME (
        NAME_MAT    char(70) not null collate UNICODE,
        ID_MATERIAL integer not null,
        constraint PK_MATERIAL_NAME primary key (NAME_MAT))';
end^

execute block as
begin
  if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'PROIZVODIT_NAME')) then
    execute statement 'create table PROIZVODIT_NAME (
        NAME               char(70) not null collate UNICODE,
        ID_PROIZVODIT_OTKR integer not null,
        constraint PK_PROIZVODIT_NAME primary key (NAME))';
end^

create or alter exception CATALOG_REFERENCE_GONE 'The material referred to no longer exists'^
create or alter exception CATALOG_IN_USE 'The row is still referred to'^
create or alter exception CATALOG_NAME_TAKEN 'The name is already used by another material'^

-- Keeps the referred material in place until the writing transaction ends; fails when it is
-- gone. PLACE names the referring column for the message ("MATERIAL.ID_USILITEL"); key 0 is
-- "no material".
create or alter procedure CATALOG_HOLD_MATERIAL (ID_REF integer, PLACE varchar(63)) as
  declare found integer;
begin
  if (ID_REF is null or ID_REF = 0 or rdb$get_context('USER_SESSION', 'CATALOG_LOAD') = '1') then
    exit;
  for select ID_MATERIAL from MATERIAL where ID_MATERIAL = :ID_REF with lock into :found do
    exit;
  exception CATALOG_REFERENCE_GONE PLACE || '=' || ID_REF;
end^

create or alter procedure CATALOG_HOLD_PRODUCER (ID_REF integer, PLACE varchar(63)) as
  declare found integer;
begin
  if (ID_REF is null or ID_REF = 0 or rdb$get_context('USER_SESSION', 'CATALOG_LOAD') = '1') then
    exit;
  for select ID_PROIZVODIT_OTKR from PROIZVODIT_OTKR where ID_PROIZVODIT_OTKR = :ID_REF with lock into :found do
    exit;
  exception CATALOG_REFERENCE_GONE PLACE || '=' || ID_REF;
end^

commit^

-- New or changed references of a material, by its category. Only a reference that this
-- statement sets is checked: an update that leaves a column as it was never fails on it.
create or alter trigger MATERIAL_BIU_REFERENCES for MATERIAL active before insert or update position 10 as
  declare changed smallint;
begin
  changed = case when inserting then 1 when new.ID_KATEGOR is distinct from old.ID_KATEGOR then 1 else 0 end;
  if (new.ID_KATEGOR in (1, 2, 3, 12)) then
  begin
    if (changed = 1 or new.ID_USILITEL is distinct from old.ID_USILITEL) then
      execute procedure CATALOG_HOLD_MATERIAL new.ID_USILITEL, 'MATERIAL.ID_USILITEL';
    if (changed = 1 or new.ID_UP_PR is distinct from old.ID_UP_PR) then
      execute procedure CATALOG_HOLD_MATERIAL new.ID_UP_PR, 'MATERIAL.ID_UP_PR';
    if (changed = 1 or new.ID_UP_ST is distinct from old.ID_UP_ST) then
      execute procedure CATALOG_HOLD_MATERIAL new.ID_UP_ST, 'MATERIAL.ID_UP_ST';
  end
  if (new.ID_KATEGOR in (1, 2, 3, 12, 13)) then
    if (changed = 1 or new.ID_SHURUP is distinct from old.ID_SHURUP) then
      execute procedure CATALOG_HOLD_MATERIAL new.ID_SHURUP, 'MATERIAL.ID_SHURUP';
  if (new.ID_KATEGOR = 1) then
    if (changed = 1 or new.ID_KAPELNIC is distinct from old.ID_KAPELNIC) then
      execute procedure CATALOG_HOLD_MATERIAL new.ID_KAPELNIC, 'MATERIAL.ID_KAPELNIC';
  if (new.ID_KATEGOR in (18, 19)) then
    if (changed = 1 or new.ID_SHTAPIK is distinct from old.ID_SHTAPIK) then
      execute procedure CATALOG_HOLD_MATERIAL new.ID_SHTAPIK, 'MATERIAL.ID_SHTAPIK';
  if (new.ID_KATEGOR = 22) then
    if (changed = 1 or new.ID_UPLOTNENIE is distinct from old.ID_UPLOTNENIE) then
      execute procedure CATALOG_HOLD_MATERIAL new.ID_UPLOTNENIE, 'MATERIAL.ID_UPLOTNENIE';
  if (new.ID_KATEGOR = 13) then
    if (changed = 1 or new.ID_PROIZVODIT_OTKR is distinct from old.ID_PROIZVODIT_OTKR) then
      execute procedure CATALOG_HOLD_PRODUCER new.ID_PROIZVODIT_OTKR, 'MATERIAL.ID_PROIZVODIT_OTKR';
end^

-- A material still referred to stays. The message names the first place found: a table, or
-- "MATERIAL <category>" for a material of that category. A fitting's opening ranges go with
-- it (the delete removes them first), so they do not hold a fitting back.
create or alter trigger MATERIAL_BD_IN_USE for MATERIAL active before delete position 10 as
  declare category integer;
  declare id integer;
begin
  if (rdb$get_context('USER_SESSION', 'CATALOG_LOAD') = '1') then
    exit;
  id = old.ID_MATERIAL;
  if (exists(select 1 from DOP_MAT where ID_MAT_DOPOL = :id)) then
    exception CATALOG_IN_USE 'DOP_MAT';
  if (old.ID_KATEGOR <> 13 and exists(select 1 from DIAPAZON_OTKR where ID_MATERIAL = :id)) then
    exception CATALOG_IN_USE 'DIAPAZON_OTKR';
  if (exists(select 1 from CONSOLE where ID_MATERIAL = :id)) then
    exception CATALOG_IN_USE 'CONSOLE';
  for select first 1 ID_KATEGOR from MATERIAL where ID_USILITEL = :id and ID_KATEGOR in (1, 2, 3, 12)
      into :category do exception CATALOG_IN_USE 'MATERIAL ' || category;
  for select first 1 ID_KATEGOR from MATERIAL where ID_UP_PR = :id and ID_KATEGOR in (1, 2, 3, 12)
      into :category do exception CATALOG_IN_USE 'MATERIAL ' || category;
  for select first 1 ID_KATEGOR from MATERIAL where ID_UP_ST = :id and ID_KATEGOR in (1, 2, 3, 12)
      into :category do exception CATALOG_IN_USE 'MATERIAL ' || category;
  for select first 1 ID_KATEGOR from MATERIAL where ID_SHURUP = :id and ID_KATEGOR in (1, 2, 3, 12, 13)
      into :category do exception CATALOG_IN_USE 'MATERIAL ' || category;
  for select first 1 ID_KATEGOR from MATERIAL where ID_KAPELNIC = :id and ID_KATEGOR = 1
      into :category do exception CATALOG_IN_USE 'MATERIAL ' || category;
  for select first 1 ID_KATEGOR from MATERIAL where ID_SHTAPIK = :id and ID_KATEGOR in (18, 19)
      into :category do exception CATALOG_IN_USE 'MATERIAL ' || category;
  for select first 1 ID_KATEGOR from MATERIAL where ID_UPLOTNENIE = :id and ID_KATEGOR = 22
      into :category do exception CATALOG_IN_USE 'MATERIAL ' || category;
end^

-- The name of a new or renamed material is claimed in MATERIAL_NAME. A name claimed by a
-- transaction that has not ended yet makes this one wait for it, then fail if it committed.
create or alter trigger MATERIAL_AIU_NAME for MATERIAL active after insert or update position 10 as
  declare next_owner integer;
begin
  if (updating and new.NAME_MAT = old.NAME_MAT and new.ID_MATERIAL = old.ID_MATERIAL) then
    exit;
  if (updating) then
  begin
    -- The old name passes to the next material that still carries it (an old duplicate).
    select min(ID_MATERIAL) from MATERIAL where NAME_MAT = old.NAME_MAT and ID_MATERIAL <> old.ID_MATERIAL
      into :next_owner;
    if (next_owner is null) then
      delete from MATERIAL_NAME where NAME_MAT = old.NAME_MAT and ID_MATERIAL = old.ID_MATERIAL;
    else
      update MATERIAL_NAME set ID_MATERIAL = :next_owner where NAME_MAT = old.NAME_MAT and ID_MATERIAL = old.ID_MATERIAL;
  end
  begin
    insert into MATERIAL_NAME (NAME_MAT, ID_MATERIAL) values (new.NAME_MAT, new.ID_MATERIAL);
    when gdscode unique_key_violation do
    begin
      if (rdb$get_context('USER_SESSION', 'CATALOG_LOAD') is distinct from '1') then
        exception CATALOG_NAME_TAKEN 'MATERIAL.NAME_MAT';
      -- Loading an old duplicate: the name stays with the smaller key.
      update MATERIAL_NAME set ID_MATERIAL = new.ID_MATERIAL
        where NAME_MAT = new.NAME_MAT and ID_MATERIAL > new.ID_MATERIAL;
    end
  end
end^

create or alter trigger MATERIAL_AD_NAME for MATERIAL active after delete position 10 as
  declare next_owner integer;
begin
  select min(ID_MATERIAL) from MATERIAL where NAME_MAT = old.NAME_MAT and ID_MATERIAL <> old.ID_MATERIAL
    into :next_owner;
  if (next_owner is null) then
    delete from MATERIAL_NAME where NAME_MAT = old.NAME_MAT and ID_MATERIAL = old.ID_MATERIAL;
  else
    update MATERIAL_NAME set ID_MATERIAL = :next_owner where NAME_MAT = old.NAME_MAT and ID_MATERIAL = old.ID_MATERIAL;
end^

-- The same for the names of fittings producers, which the producer editor keeps unique the same way.
create or alter trigger PROIZVODIT_OTKR_AIU_NAME for PROIZVODIT_OTKR active after insert or update position 10 as
  declare next_owner integer;
begin
  if (updating and new.NAME = old.NAME and new.ID_PROIZVODIT_OTKR = old.ID_PROIZVODIT_OTKR) then
    exit;
  if (updating) then
  begin
    select min(ID_PROIZVODIT_OTKR) from PROIZVODIT_OTKR
      where NAME = old.NAME and ID_PROIZVODIT_OTKR <> old.ID_PROIZVODIT_OTKR into :next_owner;
    if (next_owner is null) then
      delete from PROIZVODIT_NAME where NAME = old.NAME and ID_PROIZVODIT_OTKR = old.ID_PROIZVODIT_OTKR;
    else
      update PROIZVODIT_NAME set ID_PROIZVODIT_OTKR = :next_owner
        where NAME = old.NAME and ID_PROIZVODIT_OTKR = old.ID_PROIZVODIT_OTKR;
  end
  begin
    insert into PROIZVODIT_NAME (NAME, ID_PROIZVODIT_OTKR) values (new.NAME, new.ID_PROIZVODIT_OTKR);
    when gdscode unique_key_violation do
    begin
      if (rdb$get_context('USER_SESSION', 'CATALOG_LOAD') is distinct from '1') then
        exception CATALOG_NAME_TAKEN 'PROIZVODIT_OTKR.NAME';
      update PROIZVODIT_NAME set ID_PROIZVODIT_OTKR = new.ID_PROIZVODIT_OTKR
        where NAME = new.NAME and ID_PROIZVODIT_OTKR > new.ID_PROIZVODIT_OTKR;
    end
  end
end^

create or alter trigger PROIZVODIT_OTKR_AD_NAME for PROIZVODIT_OTKR active after delete position 10 as
  declare next_owner integer;
begin
  select min(ID_PROIZVODIT_OTKR) from PROIZVODIT_OTKR
    where NAME = old.NAME and ID_PROIZVODIT_OTKR <> old.ID_PROIZVODIT_OTKR into :next_owner;
  if (next_owner is null) then
    delete from PROIZVODIT_NAME where NAME = old.NAME and ID_PROIZVODIT_OTKR = old.ID_PROIZVODIT_OTKR;
  else
    update PROIZVODIT_NAME set ID_PROIZVODIT_OTKR = :next_owner
      where NAME = old.NAME and ID_PROIZVODIT_OTKR = old.ID_PROIZVODIT_OTKR;
end^

-- An additional material: both the material it is attached to and the attached one must exist.
create or alter trigger DOP_MAT_BIU_REFERENCES for DOP_MAT active before insert or update position 10 as
begin
  if (inserting or new.ID_MATERIAL is distinct from old.ID_MATERIAL) then
    execute procedure CATALOG_HOLD_MATERIAL new.ID_MATERIAL, 'DOP_MAT.ID_MATERIAL';
  if (inserting or new.ID_MAT_DOPOL is distinct from old.ID_MAT_DOPOL) then
    execute procedure CATALOG_HOLD_MATERIAL new.ID_MAT_DOPOL, 'DOP_MAT.ID_MAT_DOPOL';
end^

create or alter trigger DIAPAZON_OTKR_BIU_REFERENCES for DIAPAZON_OTKR active before insert or update position 10 as
begin
  if (inserting or new.ID_MATERIAL is distinct from old.ID_MATERIAL) then
    execute procedure CATALOG_HOLD_MATERIAL new.ID_MATERIAL, 'DIAPAZON_OTKR.ID_MATERIAL';
end^

create or alter trigger CONSOLE_BIU_REFERENCES for CONSOLE active before insert or update position 10 as
begin
  if (inserting or new.ID_MATERIAL is distinct from old.ID_MATERIAL) then
    execute procedure CATALOG_HOLD_MATERIAL new.ID_MATERIAL, 'CONSOLE.ID_MATERIAL';
end^

create or alter trigger PROIZVODIT_OTKR_BD_IN_USE for PROIZVODIT_OTKR active before delete position 10 as
begin
  if (rdb$get_context('USER_SESSION', 'CATALOG_LOAD') is distinct from '1' and exists(select 1 from MATERIAL where ID_PROIZVODIT_OTKR = old.ID_PROIZVODIT_OTKR and ID_KATEGOR = 13)) then
    exception CATALOG_IN_USE 'MATERIAL 13';
end^

set term ;^

-- Who owns each name, from the rows as they are: the smallest key of the rows carrying it.
delete from MATERIAL_NAME;
insert into MATERIAL_NAME (NAME_MAT, ID_MATERIAL)
  select NAME_MAT, min(ID_MATERIAL) from MATERIAL group by NAME_MAT;
delete from PROIZVODIT_NAME;
insert into PROIZVODIT_NAME (NAME, ID_PROIZVODIT_OTKR)
  select NAME, min(ID_PROIZVODIT_OTKR) from PROIZVODIT_OTKR group by NAME;

commit;
