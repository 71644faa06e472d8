-- The module's role may use every schema object of the family.
DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['quelt', 'quelt_fis', 'quelt_mat', 'quelt_pcp', 'quelt_pec', 'quelt_rh', 'quelt_ven',
                             'pkg_quelt', 'pkg_erro', 'pkg_rpl', 'pkg_lote_entrada', 'pkg_item_recepcao_produto',
                             'pkg_historico_horas_tabela_pcp', 'pkg_linha_producao', 'pkg_quarteio',
                             'pkg_regra_quarteio_automatico', 'pkg_pallet', 'pkg_parametro_balanca_item',
                             'pkg_pesagem_desossa', 'pkg_item_pedido_lote', 'pkg_layout_exp',
                             'pkg_inconsistencia_contabil']
    LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO quelt_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO quelt_user', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO quelt_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO quelt_user', s);
    END LOOP;
END
$$;
