-- When a plan's history row began and why a stopped plan stopped
-- (pkg_historico_horas_tabela_pcp.ativa_desativa).
ALTER TABLE quelt_pcp.historico_horas_tabela_pcp ADD COLUMN IF NOT EXISTS data_inicio timestamp(0);
ALTER TABLE quelt_pcp.historico_horas_tabela_pcp ADD COLUMN IF NOT EXISTS motivo_parada varchar(400);

-- One tag row per RFID and company: terminals that meet the same new tag at
-- once create it once (VinculaTagRFID inserts with ON CONFLICT DO NOTHING).
-- Duplicates left by earlier versions must be merged before this runs; the
-- script stops here rather than choose which row to keep.
DROP INDEX IF EXISTS quelt_pcp.ix_tag_rfid_rfid;
CREATE UNIQUE INDEX IF NOT EXISTS ux_tag_rfid_rfid_empresa ON quelt_pcp.tag_rfid (rfid, codigo_empresa);
