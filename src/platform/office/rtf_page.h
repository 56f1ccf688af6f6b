#pragma once
// Paper and margins of an RTF document, in twips, as the writer's header gives them out.

namespace pelt::office {

class CRtfPage {
public:
    void SetValue(int height, int width, int left, int right, int top, int bottom, bool landscape) {
        m_nheight = height;
        m_nwidth = width;
        m_nmleft = left;
        m_nmright = right;
        m_nmtop = top;
        m_nmbottom = bottom;
        m_blandscape = landscape;
    }

    int m_nheight = 0;
    int m_nwidth = 0;
    int m_nmleft = 0;
    int m_nmright = 0;
    int m_nmtop = 0;
    int m_nmbottom = 0;
    bool m_blandscape = false;
};

}  // namespace pelt::office
