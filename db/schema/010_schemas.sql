-- Schemas of the ERP family, and one schema per stored package
-- (a package routine pkg.routine becomes the function pkg.routine; a
-- package variable becomes the custom setting 'pkg.variable').
CREATE SCHEMA IF NOT EXISTS quelt;
CREATE SCHEMA IF NOT EXISTS quelt_fis;
CREATE SCHEMA IF NOT EXISTS quelt_mat;
CREATE SCHEMA IF NOT EXISTS quelt_pcp;
CREATE SCHEMA IF NOT EXISTS quelt_pec;
CREATE SCHEMA IF NOT EXISTS quelt_rh;
CREATE SCHEMA IF NOT EXISTS quelt_ven;

CREATE SCHEMA IF NOT EXISTS pkg_quelt;
CREATE SCHEMA IF NOT EXISTS pkg_erro;
CREATE SCHEMA IF NOT EXISTS pkg_rpl;
CREATE SCHEMA IF NOT EXISTS pkg_lote_entrada;
CREATE SCHEMA IF NOT EXISTS pkg_item_recepcao_produto;
CREATE SCHEMA IF NOT EXISTS pkg_historico_horas_tabela_pcp;
CREATE SCHEMA IF NOT EXISTS pkg_linha_producao;
CREATE SCHEMA IF NOT EXISTS pkg_quarteio;
CREATE SCHEMA IF NOT EXISTS pkg_regra_quarteio_automatico;
CREATE SCHEMA IF NOT EXISTS pkg_pallet;
CREATE SCHEMA IF NOT EXISTS pkg_parametro_balanca_item;
CREATE SCHEMA IF NOT EXISTS pkg_pesagem_desossa;
CREATE SCHEMA IF NOT EXISTS pkg_item_pedido_lote;
CREATE SCHEMA IF NOT EXISTS pkg_layout_exp;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;
