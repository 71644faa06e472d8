-- The weighing station's columns that the first schema scripts left out.
-- Re-runnable.

-- The file whose name switches the station's scale switch on (its
-- existence only matters to the switch; the station deletes it).
ALTER TABLE quelt.config_quelt ADD COLUMN IF NOT EXISTS arquivo_balanca_desossa varchar(400);

-- Fixed tares of the deboning entry: when tara_fixa_desossa = 1 the reel
-- and hook-rack tares are the company's and the operator cannot change them.
ALTER TABLE quelt_pcp.parametros ADD COLUMN IF NOT EXISTS tara_fixa_desossa smallint;
ALTER TABLE quelt_pcp.parametros ADD COLUMN IF NOT EXISTS tara_carretilha numeric;
ALTER TABLE quelt_pcp.parametros ADD COLUMN IF NOT EXISTS tara_gancheira numeric;

-- The family a lot parameter is allowed for.
ALTER TABLE quelt_pcp.familia_lote ADD COLUMN IF NOT EXISTS id_familia numeric;
CREATE INDEX IF NOT EXISTS ix_familia_lote_familia ON quelt_pcp.familia_lote (id_familia, id_parametro_lote);
